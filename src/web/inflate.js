// Inflates a raw deflate stream (RFC 1951) of `size` bytes: the page carries its WebAssembly
// deflated. The browser's own DecompressionStream('deflate-raw') is as quick for it (about
// 15 ms each in Chromium 156), but Safari has it only from 16.4: the iPads that stop at iPadOS
// 15, still in schools, need this one. After Mark Adler's puff.
/* exported inflate */
function inflate(input, size) {
  const out = new Uint8Array(size);
  let at = 0;  // the next byte of input
  let held = 0;  // bits taken from input and not yet used, the lowest first
  let count = 0;  // how many
  let written = 0;

  function bits(wanted) {
    while (count < wanted) {
      if (at >= input.length) throw new Error('deflate stream ends early');
      held |= input[at++] << count;
      count += 8;
    }
    const value = held & ((1 << wanted) - 1);
    held >>>= wanted;
    count -= wanted;
    return value;
  }

  // codes up to this long are looked up at once, in a table of the next bits' every value
  const FAST = 9;

  // a canonical Huffman code from the lengths of its n symbols' codes
  function huffman(lengths, n) {
    const counts = new Uint16Array(16);
    const symbols = new Uint16Array(n);
    const offsets = new Uint16Array(16);
    for (let symbol = 0; symbol < n; ++symbol) counts[lengths[symbol]]++;
    counts[0] = 0;
    for (let length = 1; length < 16; ++length) {
      offsets[length] = offsets[length - 1] + counts[length - 1];
    }
    for (let symbol = 0; symbol < n; ++symbol) {
      if (lengths[symbol]) symbols[offsets[lengths[symbol]]++] = symbol;
    }
    // each short code, its bits reversed as the stream holds them, under every value of the
    // bits after it: the symbol times 16 plus the code's length
    const fast = new Uint16Array(1 << FAST);
    const next = new Uint16Array(16);
    for (let length = 1, code = 0; length < 16; ++length) {
      code = (code + counts[length - 1]) << 1;
      next[length] = code;
    }
    for (let symbol = 0; symbol < n; ++symbol) {
      const length = lengths[symbol];
      if (!length || length > FAST) continue;
      let reversed = 0;
      for (let bit = 0, code = next[length]++; bit < length; ++bit, code >>= 1) {
        reversed = (reversed << 1) | (code & 1);
      }
      for (let value = reversed; value < 1 << FAST; value += 1 << length) {
        fast[value] = (symbol << 4) | length;
      }
    }
    return { counts: counts, symbols: symbols, fast: fast };
  }

  function decode(code) {
    while (count < FAST && at < input.length) {
      held |= input[at++] << count;
      count += 8;
    }
    const entry = code.fast[held & ((1 << FAST) - 1)];
    if ((entry & 15) && (entry & 15) <= count) {
      held >>>= entry & 15;
      count -= entry & 15;
      return entry >> 4;
    }
    // a longer code, bit by bit
    let bitsSoFar = 0;
    let first = 0;
    let index = 0;
    for (let length = 1; length < 16; ++length) {
      bitsSoFar |= bits(1);
      const here = code.counts[length];
      if (bitsSoFar - here < first) return code.symbols[index + (bitsSoFar - first)];
      index += here;
      first = (first + here) << 1;
      bitsSoFar <<= 1;
    }
    throw new Error('bad Huffman code');
  }

  const LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
                       67, 83, 99, 115, 131, 163, 195, 227, 258];
  const LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
                        5, 5, 5, 5, 0];
  const DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385,
                         513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10,
                          10, 11, 11, 12, 12, 13, 13];
  const LENGTHS_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  function block(literals, distances) {
    for (;;) {
      let symbol = decode(literals);
      if (symbol < 256) {
        out[written++] = symbol;
      } else if (symbol === 256) {
        return;
      } else {
        symbol -= 257;
        const length = LENGTH_BASE[symbol] + bits(LENGTH_EXTRA[symbol]);
        const code = decode(distances);
        const distance = DISTANCE_BASE[code] + bits(DISTANCE_EXTRA[code]);
        if (distance > written) throw new Error('distance too far back');
        for (let i = 0; i < length; ++i, ++written) out[written] = out[written - distance];
      }
    }
  }

  let fixedLiterals = null;
  let fixedDistances = null;
  for (let last = 0; !last;) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      // stored: from the next whole byte, its length, the length's complement, the bytes
      held = 0;
      count = 0;
      const length = input[at] | (input[at + 1] << 8);
      at += 4;
      out.set(input.subarray(at, at + length), written);
      at += length;
      written += length;
    } else if (type === 1) {
      if (!fixedLiterals) {
        const lengths = new Uint8Array(288);
        lengths.fill(8, 0, 144).fill(9, 144, 256).fill(7, 256, 280).fill(8, 280, 288);
        fixedLiterals = huffman(lengths, 288);
        fixedDistances = huffman(new Uint8Array(30).fill(5), 30);
      }
      block(fixedLiterals, fixedDistances);
    } else if (type === 2) {
      const literalCount = bits(5) + 257;
      const distanceCount = bits(5) + 1;
      const lengthCodes = bits(4) + 4;
      const lengths = new Uint8Array(320);
      for (let i = 0; i < lengthCodes; ++i) lengths[LENGTHS_ORDER[i]] = bits(3);
      const lengthCode = huffman(lengths, 19);
      lengths.fill(0);
      for (let i = 0; i < literalCount + distanceCount;) {
        const symbol = decode(lengthCode);
        if (symbol < 16) {
          lengths[i++] = symbol;
          continue;
        }
        let repeated = 0;
        let times;
        if (symbol === 16) {
          if (i === 0) throw new Error('nothing to repeat');
          repeated = lengths[i - 1];
          times = 3 + bits(2);
        } else {
          times = symbol === 17 ? 3 + bits(3) : 11 + bits(7);
        }
        if (i + times > literalCount + distanceCount) throw new Error('too many lengths');
        while (times--) lengths[i++] = repeated;
      }
      block(huffman(lengths, literalCount),
            huffman(lengths.subarray(literalCount), distanceCount));
    } else {
      throw new Error('bad deflate block');
    }
  }
  if (written !== size) throw new Error('deflate stream of ' + written + ' bytes, not ' + size);
  return out;
}
