// The page in a real browser: headless Chromium (the system's, driven over the DevTools protocol
// with puppeteer-core) loads the page from a local server, gives the privacy consent, waits for the
// workshop, starts a level, buys an offer by dragging it onto the board with touch events, checks the
// fight coins, takes a screenshot, reloads and finds the progress kept.
//
//   node browser-test.mjs URL SCREENSHOT [CHROMIUM]
//
// Prints what it measured (download size, start time, the board's frame time) as JSON on its last
// line; exits with 1 and the reason on the first check that fails. GEARCAR_WEB_VIEWPORT=WxHxRATIO
// picks another screen than the phone's 412 × 892 CSS pixels at twice the pixels (to compare frame
// times with a desktop window of the same size).
import puppeteer from 'puppeteer-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [url, screenshot, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
if (!url || !screenshot) {
  console.error('usage: node browser-test.mjs URL SCREENSHOT [CHROMIUM]');
  process.exit(2);
}

const kRefWidth = 1080, kRefHeight = 2340;
const measured = {};
const profile = mkdtempSync(join(tmpdir(), 'gearcar-web-test-'));

function fail(message) { throw new Error(message); }
function step(message) { console.log(`web-test: ${message}`); }

// Polls the game's key until ok(value), at most seconds long.
async function until(page, key, ok, seconds, what) {
  const end = Date.now() + seconds * 1000;
  let value;
  while (Date.now() < end) {
    value = await page.evaluate((k) => (window.Module && Module.gearcarGet && Module.calledRun ? Module.gearcarGet(k) : undefined), key);
    if (value !== undefined && ok(value)) return value;
    await new Promise((r) => setTimeout(r, 100));
  }
  fail(`${what}: ${key} is still ${JSON.stringify(value)} after ${seconds} s`);
}

// A point of the game's reference frame → the page's CSS pixels (the canvas keeps the game's shape).
async function toPage(page, [x, y]) {
  const r = await page.evaluate(() => { const b = document.getElementById('canvas').getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
  return [r[0] + (x * r[2]) / kRefWidth, r[1] + (y * r[3]) / kRefHeight];
}

async function nodeScreen(page, path, seconds = 10) {
  const node = await until(page, `node.${path}`, (n) => n && n.active, seconds, `waiting for ${path}`);
  return node.screen;
}

async function touchTap(page, ref) {
  const [x, y] = await toPage(page, ref);
  await page.touchscreen.touchStart(x, y);
  await new Promise((r) => setTimeout(r, 80));
  await page.touchscreen.touchEnd();
}

async function touchDrag(page, fromRef, toRef, steps = 20) {
  const [x0, y0] = await toPage(page, fromRef);
  const [x1, y1] = await toPage(page, toRef);
  await page.touchscreen.touchStart(x0, y0);
  for (let i = 1; i <= steps; i++) {
    await new Promise((r) => setTimeout(r, 30));
    await page.touchscreen.touchMove(x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
  }
  await new Promise((r) => setTimeout(r, 80));
  await page.touchscreen.touchEnd();
}

// Load to the first frame of the scene: the page notes the time of the first animation frame in which
// the game reports the scene loaded.
async function watchScene(page, scenes) {
  await page.evaluateOnNewDocument((name) => {
    const poll = () => {
      try {
        if (window.Module && Module.calledRun && name.includes(Module.gearcarGet('scene'))) {
          window.gearcarSceneAt = performance.now();
          return;
        }
      } catch (e) { /* not started yet */ }
      requestAnimationFrame(poll);
    };
    requestAnimationFrame(poll);
  }, scenes);
}

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});
let code = 0;
try {
  const page = await browser.newPage();
  // A phone: portrait, touch, twice the CSS pixels.
  const [width, height, ratio] = (process.env.GEARCAR_WEB_VIEWPORT || '412x892x2').split('x').map(Number);
  await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  let bytes = 0;
  const sizes = {};
  page.on('response', async (r) => {
    const name = new URL(r.url()).pathname.replace(/^\//, '') || 'index.html';
    const length = Number(r.headers()['content-length'] || 0);
    sizes[name] = length;
    bytes += length;
  });
  await page.setCacheEnabled(false);

  step('loading the page with a new profile');
  await watchScene(page, ['ReadyScene', 'MainScene']);
  const loadStart = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await until(page, 'boot.state', (s) => s === 'waitingForConsent', 60, 'the consent screen');
  measured.firstLoadToConsentMs = Date.now() - loadStart;
  measured.download = sizes;
  measured.downloadBytes = bytes;

  const backend = await page.evaluate(() => Module.gearcarGet('audio.backend'));
  if (backend !== 'SDL_mixer') fail(`the sound plays through ${backend}`);

  step('opening the privacy policy, which comes up in a new tab');
  const opened = new Promise((resolve) => browser.on('targetcreated', (t) => { if (t.type() === 'page') resolve(t.url()); }));
  await touchTap(page, await nodeScreen(page, 'UIRoot/PrivacyPanel/Root/Privacy'));
  const tab = await Promise.race([opened, new Promise((r) => setTimeout(() => r(null), 10000))]);
  if (!tab || !tab.startsWith('https://gearcar.example/privacy')) fail(`the privacy link opened ${tab ?? 'no tab'}`);
  for (const other of await browser.pages()) if (other !== page) await other.close();
  await page.bringToFront();

  step('giving the privacy consent by touch');
  await touchTap(page, await nodeScreen(page, 'UIRoot/PrivacyPanel/Root/Yes'));
  await until(page, 'boot.state', (s) => s === 'running', 60, 'the boot');
  // (Headless Chromium lets audio start without a gesture, so this shows the sound runs, not the unlock.)
  const sound = await page.evaluate(() => Module.SDL2.audioContext.state);
  if (sound !== 'running') fail(`the sound is ${sound} after the first touches`);
  const flushes = await page.evaluate(() => Module.gearcarFlushes);
  if (!(flushes > 0)) fail('the consent was not written to the browser storage');

  // A new player's workshop starts the first level by itself (the new-player tutorial); otherwise the
  // level selector's Play does.
  step('starting a level');
  await new Promise((r) => setTimeout(r, 500));
  if ((await page.evaluate(() => Module.gearcarGet('scene'))) !== 'MainScene') {
    // The workshop's panels slide in after the scene loads: a tap before they settle may miss, and is
    // then repeated.
    for (let attempt = 1; ; attempt++) {
      await touchTap(page, await nodeScreen(page, 'UIRoot/LevelPanel/Root/Play', 20));
      try {
        await until(page, 'scene', (s) => s === 'MainScene', 5, 'the battle');
        break;
      } catch (e) {
        if (attempt === 3) throw e;
      }
    }
  }
  await until(page, 'battle.state', (s) => s === 'Assembly', 60, 'the battle board');
  const ready = await until(page, 'board.ready', (r) => r.some((s) => s.gear && !s.isNeedAD), 20, 'the offers');
  const coinsBefore = await until(page, 'fight.coin', (c) => typeof c === 'number', 10, 'the fight coins');
  // The tutorial's drag hint names the gear and the seat it wants; without it, the first offer and
  // the first empty seat.
  const hint = await page.evaluate(() => Module.gearcarGet('tutorial.target'));
  let from, to, seatId;
  const seats = await page.evaluate(() => Module.gearcarGet('board.seats'));
  const near = (list, point) => list.reduce((a, b) => (Math.hypot(b.screen[0] - point[0], b.screen[1] - point[1]) <
                                                       Math.hypot(a.screen[0] - point[0], a.screen[1] - point[1]) ? b : a));
  if (hint && hint.start && hint.end) {
    [from, to] = [hint.start, hint.end];
    seatId = near(seats, to).id;
    step(`the tutorial asks for a drag to seat ${seatId}`);
  } else {
    const offer = ready.find((s) => s.gear && !s.isNeedAD);
    const empty = seats.find((s) => !s.gear);
    if (!empty) fail('the board has no empty seat');
    [from, to, seatId] = [offer.screen, empty.screen, empty.id];
  }

  step(`dragging an offer onto seat ${seatId} by touch`);
  await touchDrag(page, from, to);
  const coinsAfter = await until(page, 'fight.coin', (c) => c !== coinsBefore, 10, 'buying by the drag');
  const seat = (await page.evaluate(() => Module.gearcarGet('board.seats'))).find((s) => s.id === seatId);
  if (!seat.gear) fail(`seat ${seatId} is still empty after the drag`);
  measured.fightCoins = [coinsBefore, coinsAfter];

  step('measuring the board\'s frames');
  await new Promise((r) => setTimeout(r, 3000));
  measured.boardFrameMs = await page.evaluate(() => Module.gearcarGet('frame.ms'));
  measured.rafFrameMs = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const tick = (t) => { times.push(t); if (times.length < 61) requestAnimationFrame(tick); else resolve((times[60] - times[0]) / 60); };
    requestAnimationFrame(tick);
  }));
  await page.screenshot({ path: screenshot });
  step(`screenshot ${screenshot}`);

  step('hiding the page saves');
  const flushed = await page.evaluate(() => Module.gearcarFlushes);
  await page.evaluate(() => Module._gearcar_page_hidden());
  const end = Date.now() + 5000;
  while ((await page.evaluate(() => Module.gearcarFlushes)) <= flushed) {
    if (Date.now() > end) fail('hiding the page wrote nothing to the browser storage');
    await new Promise((r) => setTimeout(r, 100));
  }

  const before = await page.evaluate(() => ({ days: Module.gearcarGet('game.gameDays'), level: Module.gearcarGet('level.max') }));
  step('reloading');
  const reloadStart = Date.now();
  await page.reload({ waitUntil: 'load' });
  await until(page, 'boot.state', (s) => s === 'running', 60, 'the boot after the reload');
  measured.reloadToWorkshopMs = await page.evaluate(() => window.gearcarSceneAt);
  measured.reloadWaitedMs = Date.now() - reloadStart;
  const panels = await page.evaluate(() => Module.gearcarGet('ui.panels'));
  if (panels.includes('PrivacyPanel')) fail('the consent is asked again after the reload: the progress was lost');
  const after = await page.evaluate(() => ({ days: Module.gearcarGet('game.gameDays'), level: Module.gearcarGet('level.max') }));
  if (JSON.stringify(after) !== JSON.stringify(before)) fail(`the records changed over the reload: ${JSON.stringify(before)} → ${JSON.stringify(after)}`);
  const saved = await page.evaluate(() => Module.FS.stat('/save/save.db').size);
  if (!(saved > 0)) fail('there is no save file after the reload');
  if (errors.length) fail(`the page reported errors: ${errors.slice(0, 5).join(' | ')}`);

  step('a browser without WebAssembly gets a message');
  const plain = await browser.newPage();
  await plain.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await plain.goto(url, { waitUntil: 'load' });
  const said = await plain.$eval('#message', (m) => (m.style.display === 'block' ? m.textContent : ''));
  if (!said.includes('WebAssembly')) fail(`no message without WebAssembly (${JSON.stringify(said)})`);
  await plain.close();

  step('a browser without WebAssembly tail calls gets a message');
  const old = await browser.newPage();
  await old.evaluateOnNewDocument(() => { WebAssembly.validate = () => false; });
  await old.goto(url, { waitUntil: 'load' });
  const told = await old.$eval('#message', (m) => (m.style.display === 'block' ? m.textContent : ''));
  if (!told.includes('版本太旧')) fail(`no message without tail calls (${JSON.stringify(told)})`);
  await old.close();

  step('a browser without storage plays, and says the progress ends with the tab');
  const bare = await browser.newPage();
  await bare.evaluateOnNewDocument(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
  await bare.goto(url, { waitUntil: 'load' });
  await until(bare, 'boot.state', (s) => s === 'waitingForConsent', 60, 'the consent screen without storage');
  const notice = await bare.$eval('#notice', (m) => (m.style.display === 'block' ? m.textContent : ''));
  if (!notice.includes('不会保留')) fail(`no notice without storage (${JSON.stringify(notice)})`);
  await bare.close();
  step('passed');
} catch (e) {
  console.error(`web-test: FAILED: ${e.message}`);
  code = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(JSON.stringify(measured));
process.exit(code);
