// A headless Chromium driven over its DevTools protocol on a pipe
// (--remote-debugging-pipe: NUL-ended JSON messages on file descriptors 3
// and 4), with no driver package, and a static server for the page on
// 127.0.0.1. Only Node's own modules are used.
import { spawn } from "node:child_process";
import { createReadStream, existsSync, mkdtempSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, sep } from "node:path";

const kTypes = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".json": "application/json", ".png": "image/png",
};

// Serves the files under `root` (and under `extra` at /extra/) on 127.0.0.1
// at a free port; resolves to {url, close()}. Paths that climb out are refused.
export function serve(root, extra) {
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    let base = root, rel = path;
    if (extra && path.startsWith("/extra/")) { base = extra; rel = path.slice("/extra".length); }
    const file = normalize(join(base, rel === "/" ? "index.html" : rel));
    if (!file.startsWith(normalize(base) + sep) || !existsSync(file) || !statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": kTypes[extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
    createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

export function findChromium() {
  for (const p of [process.env.GW_CHROMIUM, "/usr/bin/chromium", "/usr/bin/chromium-browser"])
    if (p && existsSync(p)) return p;
  return null;
}

export class Browser {
  // CSS size of the page and device pixel ratio; touch on as on a phone.
  // `gl`: "swiftshader" (Chromium's own software rasteriser, there on every
  // machine) or "mesa" (ANGLE on the system's EGL: Mesa's llvmpipe without a
  // GPU, the rasteriser the desktop build's tests and benchmarks use).
  static async launch({ width = 960, height = 540, scale = 1, gl = "swiftshader" } = {}) {
    const glFlags = gl === "mesa" ? ["--use-gl=angle", "--use-angle=gl-egl"]
                                  : ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
    const profile = mkdtempSync(join(tmpdir(), "gw-chromium-"));
    const args = [
      "--headless=new", "--no-sandbox", "--remote-debugging-pipe", `--user-data-dir=${profile}`,
      "--no-first-run", "--no-default-browser-check", "--disable-extensions", "--mute-audio",
      ...glFlags, "--ignore-gpu-blocklist",
      "--autoplay-policy=no-user-gesture-required", `--window-size=${width},${height}`, "about:blank",
    ];
    const proc = spawn(findChromium(), args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const b = new Browser(proc, profile);
    await b.attach(width, height, scale);
    return b;
  }

  constructor(proc, profile) {
    this.proc = proc;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.stderr = "";
    this.console = [];
    proc.stderr.on("data", (d) => { this.stderr = (this.stderr + d).slice(-8000); });
    let buffer = "";
    proc.stdio[4].on("data", (chunk) => {
      buffer += chunk.toString();
      let end;
      while ((end = buffer.indexOf("\0")) >= 0) {
        this.receive(JSON.parse(buffer.slice(0, end)));
        buffer = buffer.slice(end + 1);
      }
    });
    this.exited = new Promise((resolve) => proc.on("exit", resolve));
  }

  receive(msg) {
    if (msg.id && this.waiting.has(msg.id)) {
      const { resolve, reject, method } = this.waiting.get(msg.id);
      this.waiting.delete(msg.id);
      if (msg.error) reject(new Error(`${method}: ${msg.error.message}`));
      else resolve(msg.result);
    } else if (msg.method === "Runtime.consoleAPICalled") {
      this.console.push(msg.params.args.map((a) => a.value ?? a.description ?? "").join(" "));
    } else if (msg.method === "Runtime.exceptionThrown") {
      this.console.push("exception: " + msg.params.exceptionDetails.text + " " +
                        (msg.params.exceptionDetails.exception?.description ?? ""));
    }
  }

  send(method, params = {}, session = this.session) {
    const id = this.nextId++;
    const msg = { id, method, params };
    if (session) msg.sessionId = session;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.proc.stdio[3].write(JSON.stringify(msg) + "\0");
    });
  }

  async attach(width, height, scale) {
    const { targetInfos } = await this.send("Target.getTargets", {}, null);
    const page = targetInfos.find((t) => t.type === "page");
    const { sessionId } = await this.send("Target.attachToTarget", { targetId: page.targetId, flatten: true }, null);
    this.session = sessionId;
    await this.send("Page.enable");
    await this.send("Runtime.enable");
    await this.send("Emulation.setDeviceMetricsOverride",
                    { width, height, deviceScaleFactor: scale, mobile: scale > 1 });
    await this.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  }

  async goto(url) {
    await this.send("Page.navigate", { url });
  }
  async reload() {
    await this.send("Page.reload", { ignoreCache: true });
  }

  // The value of a page expression (awaited when it is a promise).
  async eval(expression) {
    const r = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`page: ${r.exceptionDetails.text} in ${expression}`);
    return r.result.value;
  }

  // Polls `expression` until it is truthy; throws after `seconds` with `what`.
  async until(expression, seconds, what) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      let v = null;
      try { v = await this.eval(expression); } catch (e) { v = null; }
      if (v) return v;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  // The game's view of an object (app/web_main.cpp's gw_object).
  async object(path) {
    return JSON.parse(await this.eval(
      `typeof UTF8ToString === "function" && Module._gw_object ? UTF8ToString(Module.ccall("gw_object", "number", ["string"], [${JSON.stringify(path)}])) : '{"found":false}'`));
  }
  async eventLog() {
    return (await this.eval(`typeof UTF8ToString === "function" && Module._gw_event_log ? UTF8ToString(Module._gw_event_log()) : ""`))
      .split("\n").filter((l) => l).map((l) => JSON.parse(l));
  }
  async axis(name) {
    return this.eval(`Module.ccall("gw_axis", "number", ["string"], [${JSON.stringify(name)}])`);
  }
  async framesDrawn() {
    return this.eval(`Module._gw_frames_drawn ? Module._gw_frames_drawn() : 0`);
  }

  // Touch points are {x, y, id} in CSS pixels; each call is one touch event.
  touch(type, points) {
    return this.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }
  async tap(x, y) {
    await this.touch("touchStart", [{ x, y, id: 0 }]);
    await this.touch("touchEnd", []);
  }

  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }

  async close() {
    try { await Promise.race([this.send("Browser.close", {}, null), new Promise((r) => setTimeout(r, 2000))]); }
    catch (e) { /* already gone */ }
    this.proc.kill("SIGKILL");
    await this.exited;
    // Chromium's helper processes may still be leaving files as it goes.
    try { rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 }); }
    catch (e) { console.log(`note: ${this.profile} is left behind: ${e.message}`); }
  }
}
