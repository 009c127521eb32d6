// The player of the gas heard, on the browser's audio thread: it plays the blocks of samples the
// page posts it (two channels interleaved), one after another, and silence where none is left.
// The page carries it as text (PAGE_SOUND_WORKLET) and loads it from a data: address, the one a
// page opened from a file may load.
'use strict';

class GasPlayer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.at = 0;  // the next sample of the first block
    this.port.onmessage = (event) => { this.blocks.push(event.data); };
  }

  process(inputs, outputs) {
    const [left, right] = outputs[0];
    let i = 0;
    while (i < left.length && this.blocks.length) {
      const block = this.blocks[0];
      while (i < left.length && this.at < block.length) {
        left[i] = block[this.at++];
        right[i++] = block[this.at++];
      }
      if (this.at >= block.length) {
        this.blocks.shift();
        this.at = 0;
      }
    }
    left.fill(0, i);
    right.fill(0, i);
    return true;
  }
}

registerProcessor('merenka-gas', GasPlayer);
