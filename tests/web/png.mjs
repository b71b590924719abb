// Reads an 8-bit RGB or RGBA PNG (as Chromium's screenshots are) into
// {width, height, channels, pixels}, with Node's zlib only.
import { inflateSync } from "node:zlib";

export function readPng(buf) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString("latin1", pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === "IHDR") {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || (data[9] !== 2 && data[9] !== 6) || data[12] !== 0) throw new Error("not an 8-bit RGB(A) PNG");
      channels = data[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") idat.push(data);
    pos += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? row[x - channels] : 0, b = up[x], c = x >= channels ? up[x - channels] : 0;
      let v = src[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[x] = v & 255;
    }
  }
  return { width, height, channels, pixels };
}

// How many different colours (quantised to 4 bits a channel) the picture holds.
export function colourCount(png) {
  const seen = new Set();
  for (let i = 0; i < png.pixels.length; i += png.channels)
    seen.add(((png.pixels[i] >> 4) << 8) | ((png.pixels[i + 1] >> 4) << 4) | (png.pixels[i + 2] >> 4));
  return seen.size;
}

// The mean colour of a box [x0, x1) x [y0, y1) in pixels.
export function meanColour(png, x0, y0, x1, y1) {
  const sum = [0, 0, 0];
  let n = 0;
  [x0, y0, x1, y1] = [x0, y0, x1, y1].map(Math.round);
  for (let y = Math.max(0, y0); y < Math.min(png.height, y1); ++y)
    for (let x = Math.max(0, x0); x < Math.min(png.width, x1); ++x) {
      const i = (y * png.width + x) * png.channels;
      for (let k = 0; k < 3; ++k) sum[k] += png.pixels[i + k];
      ++n;
    }
  return sum.map((s) => s / Math.max(n, 1));
}
