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
    for (let i = 0; i < left.length; ++i) {
      while (this.blocks.length && this.at >= this.blocks[0].length) {
        this.blocks.shift();
        this.at = 0;
      }
      if (!this.blocks.length) {
        left[i] = right[i] = 0;
        continue;
      }
      left[i] = this.blocks[0][this.at++];
      right[i] = this.blocks[0][this.at++];
    }
    return true;
  }
}

registerProcessor('merenka-gas', GasPlayer);
