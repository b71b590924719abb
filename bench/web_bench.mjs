// The browser build's figures in headless Chromium (bench/web_bench.sh runs
// it): the page's download (uncompressed and gzip -9), the time from asking
// for the page to its first drawn frame (the consent dialog of a new
// player) and to the first drawn main-menu frame of a returning one, and the
// frame time of one level, opened by a scenario, over a stretch of seconds:
// the browser's frame interval and the main thread's share of it, each frame
// stepping 1/60 s of game time as the desktop's --frames run does.
//   node bench/web_bench.mjs WEB_BUILD_DIR SCENARIO SECONDS WIDTH HEIGHT
import { readFileSync, statSync } from "node:fs";
import { basename, dirname, join } from "node:path";
import { gzipSync } from "node:zlib";
import { Browser, serve } from "../tests/web/browser.mjs";

const [webDir, scenario, secondsArg, w, h] = process.argv.slice(2);
const seconds = Number(secondsArg || 10), width = Number(w || 1280), height = Number(h || 720);
const mb = (n) => (n / 1e6).toFixed(2) + " MB";

let raw = 0, packed = 0;
for (const f of ["index.html", "index.js", "index.wasm", "index.data"]) {
  const bytes = readFileSync(join(webDir, f));
  const z = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += z;
  console.log(`download ${f}: ${mb(bytes.length)}, gzip ${mb(z)}`);
}
console.log(`download total: ${mb(raw)}, gzip ${mb(packed)}`);

const firstFrame = "typeof Module !== 'undefined' && Module._gw_frames_drawn && Module._gw_frames_drawn() > 0";
const menuShown = `typeof UTF8ToString === "function" && Module._gw_event_log &&
  UTF8ToString(Module._gw_event_log()).includes('"type":"scene","name":"mainMenu"') && Module._gw_frames_drawn() > 0`;

const srv = await serve(webDir, dirname(scenario));
const b = await Browser.launch({ width, height });
try {
  let t = Date.now();
  await b.goto(`${srv.url}index.html?nofullscreen&nomsaa`);
  await b.until(firstFrame, 120, "the first frame");
  console.log(`first frame (consent dialog, new player): ${Date.now() - t} ms`);
  const agree = await b.object("Canvas/ConsentDialog/AgreeButton");
  await b.until(`JSON.parse(UTF8ToString(Module.ccall("gw_object", "number", ["string"], ["Canvas/ConsentDialog/AgreeButton"]))).found`, 20, "the dialog");
  const a = await b.object("Canvas/ConsentDialog/AgreeButton");
  await b.tap(a.x ?? agree.x, a.y ?? agree.y);
  await b.until("window.gwStoreSaves > 0", 30, "the store's save");
  t = Date.now();
  await b.reload();
  await b.until(menuShown, 120, "the main menu");
  const drawnAt = await b.eval("Module._gw_frames_drawn()");
  await b.until(`Module._gw_frames_drawn() > ${drawnAt}`, 10, "a menu frame");
  console.log(`first main-menu frame (returning player): ${Date.now() - t} ms`);

} finally {
  await b.close();
}

// The level under both software rasterisers: Chromium's SwiftShader, and
// Mesa's llvmpipe (the one the desktop build draws with here).
for (const gl of ["swiftshader", "mesa"]) {
  const page = await Browser.launch({ width, height, gl });
  try {
    await page.goto(`${srv.url}index.html?nofullscreen&nomsaa&fixedstep&scenario=/extra/${basename(scenario)}`);
    await page.until(firstFrame, 300, "the level's first frame");
    await new Promise((r) => setTimeout(r, 2000));  // settle
    await page.eval(`Module.ccall("gw_frame_stats", "number", ["number"], [1])`);
    const f0 = await page.framesDrawn(), t0 = Date.now();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const frames = (await page.framesDrawn()) - f0, spent = Date.now() - t0;
    const stats = JSON.parse(await page.eval(`UTF8ToString(Module.ccall("gw_frame_stats", "number", ["number"], [0]))`));
    console.log(`level frames (${gl}) at ${width}x${height}: ${(spent / frames).toFixed(2)} ms a frame (${frames} frames in ${spent} ms), ` +
                `main thread ${stats.meanMs.toFixed(2)} ms a frame, worst ${stats.worstMs.toFixed(2)} ms; ` +
                `game logic ${stats.logicMs.toFixed(3)} ms`);
  } finally {
    await page.close();
  }
}
srv.close();
