// The game in a real browser: headless Chromium loads build/web's page from
// a local server and plays it through real touch events, reading the
// game's event log and objects from the page (app/web_main.cpp).
//   node tests/web/web_test.mjs CASE WEB_BUILD_DIR [SHOTS_DIR]
// CASE: menu | play | touch | store. Exit 0 passed, 1 failed, 77 skipped
// (no Chromium, or no web build), each with a line saying so.
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Browser, findChromium, serve } from "./browser.mjs";
import { colourCount, meanColour, readPng } from "./png.mjs";

const [kase, webDir, shotsDir] = process.argv.slice(2);
const kSkip = 77;

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(kSkip);
}
if (!findChromium()) skip("no Chromium here (scripts/setup.sh installs the chromium package)");
if (!webDir || !existsSync(join(webDir, "index.html")) || !existsSync(join(webDir, "index.wasm")))
  skip(`no web build in ${webDir} (./scripts/web.sh build makes it)`);

class Failure extends Error {}
function check(ok, what) {
  if (!ok) throw new Failure(what);
  console.log(`ok: ${what}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function shot(b, name) {
  const png = await b.screenshot();
  if (shotsDir) {
    mkdirSync(shotsDir, { recursive: true });
    writeFileSync(join(shotsDir, `${name}.png`), png);
  }
  return readPng(png);
}

async function open(b, url, query = "nofullscreen&nomsaa") {
  await b.goto(`${url}index.html?${query}`);
  await b.until("typeof Module !== 'undefined' && Module._gw_frames_drawn && Module._gw_frames_drawn() > 2",
                90, "the game's first frames");
}

const sceneLoaded = async (b, name) => (await b.eventLog()).some((e) => e.type === "scene" && e.name === name);
async function waitScene(b, name, seconds) {
  const end = Date.now() + seconds * 1000;
  while (!(await sceneLoaded(b, name))) {
    if (Date.now() > end) throw new Failure(`scene ${name} did not load in ${seconds} s`);
    await sleep(100);
  }
}
async function waitActive(b, path, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const o = await b.object(path);
    if (o.found && o.active) return o;
    if (Date.now() > end) throw new Failure(`${path} did not show in ${seconds} s`);
    await sleep(100);
  }
}
// Waits until the game's axis `name` satisfies `ok` (the page's frames apply touches).
async function waitAxis(b, name, ok, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const v = await b.axis(name);
    if (ok(v)) return v;
    if (Date.now() > end) throw new Failure(`axis ${name} stayed at ${v}`);
    await sleep(50);
  }
}

// Taps the middle of a UI element, as a finger would; the element must be
// what a finger there presses.
async function tapElement(b, path) {
  const o = await waitActive(b, path, 10);
  const hit = await b.eval(`UTF8ToString(Module.ccall("gw_hit", "number", ["number", "number"], [${o.x}, ${o.y}]))`);
  check(hit === path || hit.startsWith(path + "/"), `a finger on ${path} presses it (${hit})`);
  await b.tap(o.x, o.y);
}

async function agreeToConsent(b) {
  await waitScene(b, "Consent", 20);
  await tapElement(b, "Canvas/ConsentDialog/AgreeButton");
  await waitScene(b, "mainMenu", 20);
}

const cases = {
  // The consent dialog and the main menu draw, on a canvas of the device's pixels.
  async menu(url) {
    const b = await Browser.launch({ width: 640, height: 360, scale: 2 });
    try {
      await open(b, url);
      check(await b.eval(`UTF8ToString(Module._gw_screen())`) === "1280x720",
            "the canvas has the device's pixels: 640x360 CSS pixels at a ratio of 2");
      await waitScene(b, "Consent", 20);
      const agree = await waitActive(b, "Canvas/ConsentDialog/AgreeButton", 10);
      await sleep(300);
      let png = await shot(b, "consent");
      check(colourCount(png) > 40, "the consent dialog is drawn (many colours, not a blank page)");
      const k = png.width / 640;  // the screenshot's pixels a CSS pixel
      const box = (o) => [(o.x - o.w / 4) * k, (o.y - o.h / 4) * k, (o.x + o.w / 4) * k, (o.y + o.h / 4) * k];
      const [r, g, bl] = meanColour(png, ...box(agree));
      check(r > 150 && g > 100 && bl < 120, `the accept button is drawn where it is, amber (${r | 0},${g | 0},${bl | 0})`);
      await tapElement(b, "Canvas/ConsentDialog/AgreeButton");
      await waitScene(b, "mainMenu", 20);
      const play = await waitActive(b, "Canvas/MainMenu/PlayButton", 10);
      await sleep(500);
      png = await shot(b, "main_menu");
      check(colourCount(png) > 40, "the main menu is drawn");
      const c = meanColour(png, ...box(play));
      const bg = meanColour(png, 0, 0, 40, 40);
      check(Math.abs(c[0] - bg[0]) + Math.abs(c[1] - bg[1]) + Math.abs(c[2] - bg[2]) > 60,
            "the play button stands out from the background");
    } finally { await b.close(); }
  },

  // A tap on Play opens the mode panel; the first level then loads from the level row.
  async play(url) {
    const b = await Browser.launch();
    try {
      await open(b, url);
      await agreeToConsent(b);
      check(!(await b.object("Canvas/ModePanel")).active, "the mode panel is closed before the tap");
      await tapElement(b, "Canvas/MainMenu/PlayButton");
      await waitActive(b, "Canvas/ModePanel", 5);
      check(true, "a tap on Play opened the mode panel");
      await shot(b, "mode_panel");
      // Without threads, the analytics check and the level's background load
      // run on the page's own thread: both still finish.
      check((await b.eventLog()).some((e) => e.type === "analytics" && e.name === "At_Main_Menu"),
            "the analytics check became ready and heard the main menu");
      await tapElement(b, "Canvas/ModePanel/Mode1Button");
      await waitActive(b, "Canvas/LevelPanel", 5);
      await tapElement(b, "Canvas/LevelPanel/Row/Content/Level1");
      await waitScene(b, "LoadingScene", 10);
      await waitScene(b, "Gameplay", 60);
      check(true, "the first level's scene loaded in the background and took over");
    } finally { await b.close(); }
  },

  // A mode-1 level driven by a thumb, then worked by two at once.
  async touch(url) {
    const extra = mkdtempSync(join(tmpdir(), "gw-web-"));
    const level = "Levels/M1_L0_OldWall";
    writeFileSync(join(extra, "level.json"), JSON.stringify({
      scene: "Gameplay", seed: 1,
      store: { Mode: 1, Level1: 0, UnlockedLevels1: 0, Tutorial: 1, First: 1, agreed: 1 },
      steps: [{ do: "wait", seconds: 0.1 }, { do: "waitActive", path: "Canvas/Black", active: false, timeout: 2 },
              { do: "click", path: "Canvas/Briefing/CloseButton" }, { do: "wait", seconds: 0.3 }],
    }));
    const srv = await serve(webDir, extra);
    // A small page: the software rasteriser of a machine without a GPU draws it faster.
    const b = await Browser.launch({ width: 640, height: 360 });
    try {
      await open(b, srv.url, "nofullscreen&nomsaa&scenario=/extra/level.json");
      const machine = `${level}/Machine`;
      const start = await b.object(machine);
      check(start.found, "the level's machine is there");
      const drive = await waitActive(b, `${level}/Controls/DriveControls/DriveStick`, 10);
      // One thumb pushes the drive stick forward until the machine is parked.
      await b.touch("touchStart", [{ x: drive.x, y: drive.y, id: 7 }]);
      await b.touch("touchMove", [{ x: drive.x, y: drive.y - 2 * drive.h, id: 7 }]);
      await waitAxis(b, "Throttle", (v) => v > 0.99, 5);
      check(true, "the thumb pushed past the drive stick's rim opens the throttle fully");
      // The drive is about 60 m; the machine's run takes 30 s of game time or more.
      const parked = await waitActive(b, `${level}/Controls/OperatingControls`, 120).catch(() => null);
      await b.touch("touchEnd", []);
      const moved = await b.object(machine);
      const dist = Math.hypot(moved.position[0] - start.position[0], moved.position[2] - start.position[2]);
      check(dist > 1, `the machine drove ${dist.toFixed(1)} m`);
      check(parked, "driving it onto its spot brings up the boom's controls");

      const boomStick = await waitActive(b, `${level}/Controls/OperatingControls/BodyBoomStick`, 5);
      const armStick = await waitActive(b, `${level}/Controls/OperatingControls/ToolArmStick`, 5);
      const parts = await findParts(b, machine, ["Boom", "Arm"]);
      const before = await Promise.all(parts.map((p) => b.object(p)));
      // Two thumbs at once: the left raises the boom, the right pulls the arm in.
      await b.touch("touchStart", [{ x: boomStick.x, y: boomStick.y, id: 1 }]);
      await b.touch("touchStart", [{ x: boomStick.x, y: boomStick.y, id: 1 }, { x: armStick.x, y: armStick.y, id: 2 }]);
      await b.touch("touchMove", [{ x: boomStick.x, y: boomStick.y - boomStick.h, id: 1 },
                                  { x: armStick.x, y: Math.min(355, armStick.y + armStick.h), id: 2 }]);
      await waitAxis(b, "execLBow", (v) => v > 0.5, 5);
      await waitAxis(b, "execArm", (v) => v < -0.5, 5);
      const lbow = await b.axis("execLBow"), arm = await b.axis("execArm");
      check(lbow > 0.5 && arm < -0.5, `both sticks are held at once (boom ${lbow.toFixed(2)}, arm ${arm.toFixed(2)})`);
      await sleep(1200);
      const after = await Promise.all(parts.map((p) => b.object(p)));
      await shot(b, "two_thumbs");
      await b.touch("touchEnd", [{ x: armStick.x, y: Math.min(355, armStick.y + armStick.h), id: 2 }]);
      await b.touch("touchEnd", []);
      const turned = before.map((o, i) => 2 * Math.acos(Math.min(1, Math.abs(
        o.rotation.reduce((s, v, k) => s + v * after[i].rotation[k], 0)))) * 180 / Math.PI);
      check(turned[0] > 1, `the boom moved (${turned[0].toFixed(1)} degrees)`);
      check(turned[1] > 1, `the arm moved at the same time (${turned[1].toFixed(1)} degrees)`);
      await waitAxis(b, "execLBow", (v) => v === 0, 5);
      await waitAxis(b, "execArm", (v) => v === 0, 5);
      check(true, "lifting both thumbs lets both sticks go");
    } finally {
      await b.close();
      srv.close();
      rmSync(extra, { recursive: true, force: true });
    }
  },

  // What the game stores survives a reload of the page.
  async store(url) {
    const b = await Browser.launch();
    try {
      await open(b, url);
      await waitScene(b, "Consent", 20);
      await sleep(2500);
      check(!(await sceneLoaded(b, "mainMenu")), "a fresh page waits on the consent dialog for a tap");
      await tapElement(b, "Canvas/ConsentDialog/AgreeButton");
      await waitScene(b, "mainMenu", 20);
      check((await b.eventLog()).some((e) => e.type === "prefs" && e.key === "agreed"), "accepting wrote the store");
      await b.until("window.gwStoreSaves > 0", 10, "the store's copy to IndexedDB");
      await b.reload();
      await b.until("typeof Module !== 'undefined' && Module._gw_frames_drawn && Module._gw_frames_drawn() > 2",
                    90, "the reloaded game's first frames");
      await waitScene(b, "mainMenu", 20);
      check(true, "after the reload the game remembers the consent and opens the menu with no tap");
      check((await b.object("Canvas/ConsentDialog")).found === false, "the consent dialog is gone");
    } finally { await b.close(); }
  },
};

// Objects named `names` under `root`, found breadth first.
async function findParts(b, root, names) {
  const found = {};
  const queue = [root];
  while (queue.length && Object.keys(found).length < names.length) {
    const path = queue.shift();
    const o = await b.object(path);
    if (!o.found) continue;
    for (const c of o.children) {
      const p = `${path}/${c}`;
      if (names.includes(c) && !found[c]) found[c] = p;
      queue.push(p);
    }
  }
  for (const n of names) if (!found[n]) throw new Failure(`no ${n} under ${root}`);
  return names.map((n) => found[n]);
}

if (!cases[kase]) {
  console.log(`unknown case ${kase}; cases: ${Object.keys(cases).join(", ")}`);
  process.exit(2);
}
const srv = await serve(webDir);
try {
  await cases[kase](srv.url);
  console.log(`web ${kase}: passed`);
  process.exit(0);
} catch (e) {
  console.log(`web ${kase}: FAILED: ${e.message}`);
  process.exit(1);
} finally {
  srv.close();
}
