// The browser build played in headless Chromium from a loopback server, as a player on a phone would,
// with touch events only: touches on the consent screen, the menus and into a race (the start tap, the
// joystick dragged, the sprint held), a reload that finds the progress kept, the canvas at a phone's
// own density, a race turned upright and back, two tabs where the second takes over and the first
// writes nothing, a start with the network off, a new build served taken at the next reload, the download on a throttled network, and pictures at
// fixed points compared with the ones kept in tests/web/golden/. Asserts behaviour only: the time to
// the first frame, the frame rates and the bytes downloaded are printed.
// Usage: node browser_test.mjs PAGE_FOLDER MODULES_FOLDER [--update]
// MODULES_FOLDER holds this folder's package.json installed (npm ci), outside the source tree;
// --update keeps new pictures as the golden ones.
import { cpSync, mkdtempSync, rmSync, mkdirSync, readFileSync, writeFileSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { createRequire } from "node:module";
import { serve } from "../../scripts/web/serve.mjs";
import { comparePictures } from "./pictures.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const [pageFolder, modulesFolder, flag] = process.argv.slice(2);
if (!pageFolder || !modulesFolder) {
  console.error("usage: node browser_test.mjs PAGE_FOLDER MODULES_FOLDER [--update]");
  process.exit(2);
}
const puppeteer = createRequire(join(resolve(modulesFolder), "package.json"))("puppeteer-core");
const update = flag === "--update";
const golden = join(here, "golden");
const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

// The game's own options: no ad fills, so that no full-screen ad stops the frames on the way.
const query = "?ads=a.fill=0,b.fill=0";
const viewport = { width: 960, height: 540, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true };
const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

const server = await serve(pageFolder, 0);
const address = `http://127.0.0.1:${server.address().port}/${query}`;
const profile = mkdtempSync(join(tmpdir(), "horserace-chromium-"));
const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
              "--enable-unsafe-swiftshader", `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args,
                                         protocolTimeout: 120000 });
let page;

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Waits until the game shows the control, then returns its middle in page pixels.
async function middleOf(name, seconds = 30) {
  const handle = await page.waitForFunction((n) => window.Module?.controlBox?.(n), { timeout: seconds * 1000 }, name);
  const box = await handle.jsonValue();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}
async function tap(name) {
  const p = await middleOf(name);
  await page.touchscreen.tap(p.x, p.y);
  await sleep(250);  // a few frames: the game takes the touch at its next frame
}
async function framesPerSecond(ms) {
  const before = await page.evaluate(() => Module.frames);
  await sleep(ms);
  const after = await page.evaluate(() => Module.frames);
  return ((after - before) * 1000) / ms;
}
async function picture(name, most) {
  const file = join(profile, `${name}.png`);
  await page.screenshot({ path: file });
  const kept = join(golden, `${name}.png`);
  if (update || !existsSync(kept)) {
    mkdirSync(golden, { recursive: true });
    writeFileSync(kept, readFileSync(file));
    console.log(`     kept tests/web/golden/${name}.png`);
    return;
  }
  const result = await comparePictures(browser, readFileSync(kept), readFileSync(file), most);
  check(result.same, `the ${name} picture matches the kept one (${result.summary})`);
  if (!result.same) {
    const actual = join(pageFolder, "pictures", `${name}.png`);  // beside the page, in the build
    mkdirSync(dirname(actual), { recursive: true });
    writeFileSync(actual, readFileSync(file));
    console.log(`     the new picture is ${actual}`);
  }
}

try {
  page = await browser.newPage();
  await page.setViewport(viewport);
  // The page keeps its focus, as on a phone in the player's hand: taking a picture makes headless Chromium
  // blur the page and focus it again, and a race that loses the focus pauses, as it should for a player.
  await (await page.createCDPSession()).send("Emulation.setFocusEmulationEnabled", { enabled: true });
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));

  // The first visit: loading, the first frame, the consent screen. Its pictures must not depend on how
  // long this machine took to get there nor on how fast it draws: held still, the menus' horse and camera
  // stand still and the 3D view keeps every pixel (its frame rates are those of the full resolution).
  await page.goto(address + "&still", { waitUntil: "load" });
  await page.waitForFunction(() => window.Module?.frames > 0, { timeout: 30000 });
  const firstFrame = await page.evaluate(() => Module.firstFrameMs);
  console.log(`     first frame ${Math.round(firstFrame)} ms after the page was asked for`);

  const agree = await middleOf("Agree");
  await picture("consent");
  await page.touchscreen.tap(agree.x, agree.y);
  const fullscreen = await page.evaluate(() => !!document.fullscreenElement);
  console.log(`     after the first tap the page is ${fullscreen ? "" : "not "}shown full screen`);
  await tap("PopUp OK");
  const menuFps = await framesPerSecond(3000);
  console.log(`     menu ${menuFps.toFixed(1)} frames a second at full resolution`);
  // Speed is measured and printed, never asserted: a loaded or small machine draws more slowly.
  check(menuFps > 0, "the menu's frames advance");
  await picture("menu");

  // Into level 1 with touches only.
  for (const control of ["Play", "Mode 1", "SelectMode_Button", "Level 1", "Select_Button"]) await tap(control);
  const start = await middleOf("Race_Button", 30);
  await picture("race-start");
  await page.touchscreen.tap(start.x, start.y);
  await sleep(500);
  check(!(await page.evaluate(() => Module.controlBox("Race_Button"))), "the start tap released the horses");
  await sleep(1500);
  // The joystick dragged from its pad to the right, then the sprint held.
  const pad = await middleOf("Joystick Pad", 30);
  await page.touchscreen.touchStart(pad.x, pad.y);
  for (let dx = 10; dx <= 80; dx += 10) await page.touchscreen.touchMove(pad.x + dx, pad.y);
  const raceFps = await framesPerSecond(3000);
  const dragged = await page.evaluate(() => Module.touchState());
  await page.touchscreen.touchEnd();
  console.log(`     race ${raceFps.toFixed(1)} frames a second at full resolution`);
  check(raceFps > 0, "the race's frames advance");
  check(dragged?.joystick > 0.3, `a finger dragged right steers right (joystick ${dragged?.joystick})`);
  const sprint = await middleOf("SPRINT", 10);
  await page.touchscreen.touchStart(sprint.x, sprint.y);
  await sleep(600);
  const holding = await page.evaluate(() => Module.touchState());
  await page.touchscreen.touchEnd();
  await sleep(250);
  const letGo = await page.evaluate(() => Module.touchState());
  check(holding?.sprint && !letGo?.sprint, "a finger held on the sprint button sprints until it lifts");
  const saves = await page.evaluate(() => Module.dataFolderSaves || 0);
  check(saves > 0, `the settings were copied to the page's storage (${saves} times)`);

  // A reload: the consent and the greeting are remembered, so the menu comes without either.
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.Module?.frames > 0, { timeout: 30000 });
  await middleOf("Play", 30);
  const asked = await page.evaluate(() => !!Module.controlBox("Agree") || !!Module.controlBox("PopUp OK"));
  check(!asked, "after a reload the consent and the greeting are kept: the menu comes at once");
  // Held upright, a phone is asked to turn sideways.
  await page.setViewport({ ...viewport, width: 390, height: 844, isLandscape: false });
  await sleep(300);
  const hint = await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display);
  check(hint === "flex", "a phone held upright is asked to turn sideways");

  // A phone at 844x390 with three device pixels to a CSS pixel: drawn at its full density, measured as a
  // player has it (the 3D view's resolution following the frame time), and a race turned upright pauses
  // and stays paused once turned back.
  await page.setViewport(phone);
  await page.goto(address, { waitUntil: "load" });
  await page.waitForFunction(() => window.Module?.frames > 0, { timeout: 30000 });
  const canvas = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  check(canvas[0] === phone.width * 3 && canvas[1] === phone.height * 3,
        `the canvas has the phone's own pixels (${canvas.join("x")}, CSS ${phone.width}x${phone.height} x3)`);
  for (const control of ["Play", "Mode 1", "SelectMode_Button", "Level 1", "Select_Button", "Race_Button"]) await tap(control);
  await sleep(2000);
  const phoneFps = await framesPerSecond(3000);
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  const throttledFps = await framesPerSecond(3000);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  console.log(`     race at 844x390 x3 ${phoneFps.toFixed(1)} frames a second, ${throttledFps.toFixed(1)} with the CPU 4 times slower`);
  await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: false });
  await sleep(500);
  check(!!(await page.evaluate(() => Module.controlBox("Resume"))), "a race turned upright pauses");
  await page.setViewport(phone);
  await sleep(1000);
  check(!!(await page.evaluate(() => Module.controlBox("Resume"))), "turned back, the race waits for the player to resume");

  // Two tabs of one browser, as a player switches between them: the newer one finds the game open in the
  // older one and writes nothing until the player takes it over there; it earns coins (a rewarded video
  // in the store: network A fills here), the player goes back to the older tab and taps where its music
  // switch was, and after a reload the newer one still has its coins.
  const older = page;
  const newer = await browser.newPage();
  newer.on("pageerror", (e) => errors.push(String(e)));
  await newer.setViewport(phone);
  await newer.goto(address.replace(query, "?ads=a.fill=1,b.fill=0,ad.seconds=1"), { waitUntil: "load" });
  const elsewhere = (p) => p.evaluate(() => getComputedStyle(document.getElementById("elsewhere")).display === "flex");
  await newer.waitForFunction(() => getComputedStyle(document.getElementById("elsewhere")).display === "flex", { timeout: 10000 });
  check(!(await newer.evaluate(() => Module.frames)), "a second tab shows the game is open in another tab and does not start it");
  await newer.tap("#elsewhere button");
  await newer.waitForFunction(() => window.Module?.frames > 0, { timeout: 30000 });
  await older.waitForFunction(() => getComputedStyle(document.getElementById("elsewhere")).display === "flex", { timeout: 10000 });
  check(await elsewhere(older), "playing in the newer tab shows the older one the same panel");
  page = newer;
  for (const control of ["Horses", "Open Store", "Free Coins"]) await tap(control);
  await page.waitForFunction(() => Module.storedInt("Total_Cash") > 0, { timeout: 20000 });
  const coins = await page.evaluate(() => Module.storedInt("Total_Cash"));
  const saved = await page.evaluate(() => Module.dataFolderSaves || 0);
  await page.waitForFunction((n) => Module.dataFolderSaves > n, { timeout: 10000 }, saved);
  await older.bringToFront();
  const olderSaves = await older.evaluate(() => Module.dataFolderSaves || 0);
  await older.touchscreen.tap(phone.width * 0.75, phone.height * 0.4);  // where the settings' music switch lies
  await sleep(500);
  await newer.bringToFront();
  await sleep(500);
  check((await older.evaluate(() => Module.dataFolderSaves || 0)) === olderSaves, "the older tab writes nothing once the newer one plays");
  await newer.reload({ waitUntil: "load" });
  await newer.waitForFunction(() => window.Module?.frames > 0, { timeout: 30000 });
  await middleOf("Play", 30);
  const kept = await newer.evaluate(() => Module.storedInt("Total_Cash"));
  check(coins === 200 && kept === coins, `the coins earned in the newer tab are kept over a reload (${coins}, then ${kept})`);
  await older.close();

  // A page that is not a secure context (plain HTTP to a network address: no Web Locks there) says in a
  // line what is off, and guards the saved game between its tabs with a BroadcastChannel instead.
  const plain = await browser.createBrowserContext();
  try {
    const insecure = async () => {
      const tab = await plain.newPage();
      await tab.setViewport(phone);
      await tab.evaluateOnNewDocument(() => {
        Object.defineProperty(window, "isSecureContext", { value: false });
        delete Navigator.prototype.locks;
      });
      await tab.goto(address, { waitUntil: "load" });
      return tab;
    };
    const first = await insecure();
    await first.waitForFunction(() => window.Module?.frames > 0, { timeout: 30000 });
    const note = await first.evaluate(() => document.querySelector("#loading .note").textContent);
    check(/not a secure page/i.test(note), `a page that is not a secure context says what is off ("${note}")`);
    const second = await insecure();
    const panelIn = (tab) =>
      tab.waitForFunction(() => getComputedStyle(document.getElementById("elsewhere")).display === "flex", { timeout: 10000 })
        .then(() => true, () => false);
    const waited = (await panelIn(second)) && !(await second.evaluate(() => Module.frames));
    await second.tap("#elsewhere button");
    await second.waitForFunction(() => window.Module?.frames > 0, { timeout: 30000 });
    check(waited && (await panelIn(first)),
          "without Web Locks, a second tab waits for the player and the first stops once it takes over");
  } finally {
    await plain.close();
  }

  // Installed and offline: after a visit, the page starts and plays into a race with no server at all.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  const offline = await page.createCDPSession();
  await offline.send("Network.enable");
  await offline.send("Network.emulateNetworkConditions", { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.Module?.frames > 0, { timeout: 30000 });
  for (const control of ["Play", "Mode 1", "SelectMode_Button", "Level 1", "Select_Button"]) await tap(control);
  check(!!(await middleOf("Race_Button", 30)), "with the network off, the page starts again and plays into a race");
  await offline.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.close();

  // A new build served: after a visit, the server's files change as a rebuild changes them (the page, and
  // with it the worker's build name), and a single reload plays the new build, not the one kept offline.
  const served = mkdtempSync(join(tmpdir(), "horserace-served-"));
  cpSync(pageFolder, served, { recursive: true });
  const rebuilt = await serve(served, 0);  // an origin of its own: its own worker and kept files
  try {
    page = await browser.newPage();
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.setViewport(phone);
    await page.goto(`http://127.0.0.1:${rebuilt.address().port}/${query}`, { waitUntil: "load" });
    await page.waitForFunction(() => window.Module?.frames > 0 && !!navigator.serviceWorker.controller, { timeout: 30000 });
    const shell = readFileSync(join(served, "index.html"), "utf8");
    writeFileSync(join(served, "index.html"), shell.replace("<head>", '<head><meta name="served-build" content="newer">'));
    const worker = readFileSync(join(served, "sw.js"), "utf8");
    writeFileSync(join(served, "sw.js"), worker.replace(/const build = "([^"]*)"/, 'const build = "$1-newer"'));
    await page.reload({ waitUntil: "load" });
    // The page may reload itself once more on the way: what plays in the end is what counts.
    let playing = null;
    for (let waited = 0; waited < 60000 && !playing?.frames; waited += 250) {
      await sleep(250);
      playing = await page.evaluate(async () => ({
        frames: window.Module?.frames || 0,
        build: document.querySelector('meta[name="served-build"]')?.content || "kept",
        kept: await caches.keys(),
      })).catch(() => null);
    }
    check(playing?.frames > 0 && playing.build === "newer" && playing.kept.length === 1 && playing.kept[0].endsWith("-newer"),
          `a reload after a new build is served plays the new build and keeps only its files (${JSON.stringify(playing)})`);
    await page.close();
  } finally {
    rebuilt.close();
    rmSync(served, { recursive: true, force: true });
  }

  // The first visit again on a throttled network ("Fast 4G"), with nothing cached, as the server sends
  // it (compressed) and raw: the first frame and the bytes that came over the wire. The loading bar
  // counts the bytes that really come.
  for (const raw of [false, true]) {
    page = await browser.newPage();
    await page.setViewport(phone);
    const net = await page.createCDPSession();
    await net.send("Network.enable");
    await net.send("Network.setCacheDisabled", { cacheDisabled: true });
    await net.send("Network.setBypassServiceWorker", { bypass: true });  // what a first visit downloads
    if (raw) await net.send("Network.setExtraHTTPHeaders", { headers: { "Accept-Encoding": "identity" } });
    let wireBytes = 0, requests = 0;
    net.on("Network.dataReceived", (e) => { wireBytes += e.encodedDataLength; });
    net.on("Network.responseReceived", () => ++requests);
    await net.send("Network.emulateNetworkConditions",
                   { offline: false, latency: 165, downloadThroughput: (9000 * 1000) / 8, uploadThroughput: (1500 * 1000) / 8 });
    await page.goto(address, { waitUntil: "load" });
    await page.waitForFunction(() => window.Module?.frames > 0, { timeout: 120000 });
    const slowFirstFrame = await page.evaluate(() => Module.firstFrameMs);
    const bar = await page.evaluate(() => document.querySelector("#loading .status").textContent);
    const barMB = Number(/of ([0-9.]+) MB/.exec(bar)?.[1]);
    console.log(`     on Fast 4G${raw ? ", uncompressed" : ""}: first frame ${Math.round(slowFirstFrame)} ms after the page was asked for, ` +
                `${(wireBytes / 1048576).toFixed(2)} MB over the wire in ${requests} requests`);
    if (!raw) {
      check(Math.abs(barMB - wireBytes / 1048576) < 0.25,
            `the loading bar counts what comes over the wire ("${bar}", ${(wireBytes / 1048576).toFixed(2)} MB came)`);
    }
    await page.close();
  }
  check(errors.length === 0, `no script errors on the page${errors.length ? ": " + errors.join("; ") : ""}`);
} catch (error) {
  check(false, `the journey through the page: ${error.message}`);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

// What a phone downloads, compressed as a server would send it.
let total = 0;
for (const file of ["index.html", "index.js", "index.wasm", "index.data"]) {
  const size = gzipSync(readFileSync(join(pageFolder, file)), { level: 9 }).length;
  total += size;
  console.log(`     ${file} ${(size / 1048576).toFixed(2)} MB gzipped`);
}
check(total < 2 * 1048576, `the page downloads ${(total / 1048576).toFixed(2)} MB gzipped, under 2 MB`);

if (failures.length) {
  console.log(`browser test: ${failures.length} failed`);
  process.exit(1);
}
console.log("browser test: passed");
