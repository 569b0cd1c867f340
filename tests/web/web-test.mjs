// The browser build played in Debian's Chromium, headless, from a local server, as a
// player would: the title menu looks as the Linux build draws it, Enter starts Level 1
// and the arrow keys drive, the page's state line is the replay runner's JSON, replay
// scripts give the Linux output, sound plays after the click, a saved score outlives a
// reload, and a controller plugged into the page starts a game and drives.
//   node web-test.mjs SITE_URL SOURCE_DIR WORK_DIR MENU_REFERENCE_PNG
// Prints "ok NAME" or "FAIL NAME: why" per check, the bytes on the wire, and closes
// with "N passed, N failed".
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch, VIEWPORT } from './chromium.mjs';

const [siteUrl, sourceDir, workDir, menuReference] = process.argv.slice(2);
// The same tolerance as the Windows check (tests/windows/wine-test.sh): root-mean-square
// difference as a share of full scale. WebGL and SDL's software renderer filter and
// blend the edges of pictures a little differently.
const TOLERANCE = 0.06;

let profiles = 0;
function newProfile() {
  const dir = join(workDir, `profile-${++profiles}`);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  return dir;
}

// A page that records every error it shows and every failed request.
async function openPage(browser, query = '', beforeScripts = null) {
  const page = await browser.newPage();
  await page.setViewport(VIEWPORT);
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  if (beforeScripts) await page.evaluateOnNewDocument(beforeScripts);
  await page.goto(siteUrl + query, { waitUntil: 'load' });
  await page.waitForFunction(() => window.grocerush && window.grocerush.ready, { timeout: 120000 });
  return { page, problems };
}

async function clickPlay(page) {
  await page.waitForSelector('#play:not([hidden])', { timeout: 30000 });
  await page.click('#play');
  await page.waitForFunction(() => window.grocerush.started, { timeout: 10000 });
}

const state = (page) => page.evaluate(() => window.grocerush.state());

async function waitForState(page, test, what, seconds = 120) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (last.active && test(last)) return last;
    const ended = await page.evaluate(() => window.grocerush.exitCode !== null && window.grocerush.errors);
    if (ended) throw new Error(`the game ended while waiting for ${what}: ${ended.join(' ')}`);
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`waited ${seconds} s for ${what}; the state is ${JSON.stringify(last)}`);
}

// Does something (a key press) again and again until the game shows its effect: the
// title menu takes keys only some seconds after it appears, and a loaded machine draws
// few frames a second.
async function repeatUntil(page, action, test, what, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    await action();
    const until = Date.now() + 1500;
    while (Date.now() < until) {
      last = await state(page);
      if (test(last)) return last;
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  throw new Error(`${what} did not happen in ${seconds} s; the state is ${JSON.stringify(last)}`);
}

function rmse(a, b) {
  const r = spawnSync('compare', ['-metric', 'RMSE', a, b, 'null:'], { encoding: 'utf8' });
  const m = /\(([0-9.e-]+)\)/.exec(r.stderr);
  return m ? Number(m[1]) : Infinity;
}

async function shootCanvas(page, file) {
  const canvas = await page.$('#canvas');
  await canvas.screenshot({ path: file });
  return file;
}

// Waits until the canvas shows the picture within the tolerance.
async function waitForPicture(page, reference, name, seconds) {
  const end = Date.now() + seconds * 1000;
  let difference = Infinity;
  const file = join(workDir, `${name}.png`);
  while (Date.now() < end) {
    difference = rmse(await shootCanvas(page, file), reference);
    if (difference <= TOLERANCE) return difference;
    await new Promise((r) => setTimeout(r, 250));
  }
  throw new Error(`the canvas (${file}) differs from ${reference} by ${difference}, more than ${TOLERANCE}`);
}

// Runs a replay script in a fresh page and returns what it printed.
async function playReplay(browser, script) {
  const { page, problems } = await openPage(browser);
  await page.evaluate((text) => window.grocerush.playReplay(text), script);
  // Until it ends, or shows an error box (which waits for its OK).
  await page.waitForFunction(() => window.grocerush.exitCode !== null || !document.getElementById('message').hidden,
    { timeout: 900000, polling: 500 });
  const result = await page.evaluate(() => ({ code: window.grocerush.exitCode, lines: window.grocerush.lines,
    message: document.getElementById('message').hidden ? '' : document.getElementById('message-text').textContent }));
  if (result.message) problems.push(`the page shows: ${result.message}`);
  return { page, problems, ...result };
}

function expectNoProblems(problems) {
  if (problems.length) throw new Error(problems.join('; '));
}

// After the menu: the trolley waits two seconds into the level, then drives.
const canDrive = (s) => s.active.includes('LEVEL1') && s.player.startTimer >= 2;

const checks = [];
const check = (name, body) => checks.push({ name, body });

check('title menu, sound after the click, Enter starts Level 1, the keys drive without lag', async () => {
  const browser = await launch(newProfile());
  try {
    // Every sound the page makes also goes through an analyser the test can read.
    const { page, problems } = await openPage(browser, '', () => {
      window.__analysers = [];
      const connect = AudioNode.prototype.connect;
      AudioNode.prototype.connect = function (target, ...rest) {
        if (target instanceof AudioDestinationNode) {
          const analyser = target.context.createAnalyser();
          connect.call(this, analyser);
          window.__analysers.push(analyser);
        }
        return connect.call(this, target, ...rest);
      };
    });
    const silentBefore = await page.evaluate(() => window.__analysers.length === 0);
    await clickPlay(page);
    await waitForState(page, (s) => s.active.includes('FRONTEND'), 'the title menu');
    const difference = await waitForPicture(page, menuReference, 'menu', 120);
    console.log(`  title menu differs from the Linux build's by ${difference.toFixed(4)}`);

    // The title music: the output is not silent.
    const loudest = await page.evaluate(async () => {
      let peak = 0;
      for (let i = 0; i < 20 && peak < 0.01; ++i) {
        for (const a of window.__analysers) {
          const samples = new Float32Array(a.fftSize);
          a.getFloatTimeDomainData(samples);
          for (const v of samples) peak = Math.max(peak, Math.abs(v));
        }
        await new Promise((r) => setTimeout(r, 100));
      }
      return { peak, running: window.__analysers.map((a) => a.context.state) };
    });
    if (!silentBefore) throw new Error('sound was set up before the click');
    if (!(loudest.peak > 0.01)) throw new Error(`the sound output is silent (peak ${loudest.peak}, contexts ${loudest.running})`);
    console.log(`  sound peak ${loudest.peak.toFixed(3)} after the click`);

    await repeatUntil(page, () => page.keyboard.press('Enter'), (s) => s.active.includes('LEVEL1'), 'Enter starting Level 1');
    const start = await waitForState(page, canDrive, 'Level 1 ready to drive');
    // Right goes down now, and the page's very next frame already shows the move:
    // the game runs inside the page's frame, after the input that came before it.
    const moved = await page.evaluate(() => new Promise((resolve) => {
      const before = window.grocerush.state().player.x;
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', code: 'ArrowRight', keyCode: 39, which: 39, bubbles: true }));
      requestAnimationFrame(() => resolve({ before, after: window.grocerush.state().player.x }));
    }));
    if (!(moved.after > moved.before)) throw new Error(`the frame after the key press did not move the trolley: ${JSON.stringify(moved)}`);
    await page.evaluate(() => window.dispatchEvent(new KeyboardEvent('keyup', { key: 'ArrowRight', code: 'ArrowRight', keyCode: 39, which: 39, bubbles: true })));
    await page.keyboard.down('ArrowUp');
    const after = await waitForState(page, (s) => s.player.y < start.player.y - 20, 'Up driving the trolley up', 30);
    await page.keyboard.up('ArrowUp');
    console.log(`  trolley drove from (${start.player.x}, ${start.player.y}) to (${after.player.x}, ${after.player.y})`);
    await shootCanvas(page, join(workDir, 'level1-driving.png'));
    expectNoProblems(problems);
  } finally {
    await browser.close();
  }
});

for (const name of ['level1-complete', 'screens-tour']) {
  check(`replay ${name} prints what the Linux build prints`, async () => {
    const browser = await launch(newProfile());
    try {
      const script = readFileSync(join(sourceDir, 'tests/replay', `${name}.script`), 'utf8');
      const wanted = readFileSync(join(sourceDir, 'tests/replay', `${name}.expected`), 'utf8');
      const { problems, code, lines } = await playReplay(browser, script);
      const got = lines.map((l) => l + '\n').join('');
      if (code !== 0) throw new Error(`the replay ended with code ${code}: ${problems.join('; ')}`);
      if (got !== wanted) {
        writeFileSync(join(workDir, `${name}.actual`), got);
        const diff = spawnSync('diff', ['-u', join(sourceDir, 'tests/replay', `${name}.expected`), join(workDir, `${name}.actual`)], { encoding: 'utf8' });
        throw new Error(`the page printed other lines:\n${diff.stdout.slice(0, 3000)}`);
      }
      expectNoProblems(problems);
    } finally {
      await browser.close();
    }
  });
}

check('a score saved with initials is on the table after a reload and a new browser', async () => {
  const profile = newProfile();
  let browser = await launch(profile);
  try {
    // The table takes the score and initials and saves itself, as a level-end screen
    // has it do (typing the initials there is the Linux tests' business).
    const run = await playReplay(browser, 'run 1\nsubmit 777 WEB\n');
    if (run.code !== 0) throw new Error(`the replay ended with code ${run.code}: ${run.problems.join('; ')}`);
    await run.page.waitForFunction(() => window.grocerush.filesKept > 0 && !window.grocerush.keepingFiles, { timeout: 20000 });
    const file = await run.page.evaluate(() => FS.readFile('/home/web_user/.local/share/grocerush/HighScores.txt', { encoding: 'utf8' }));
    const rows = file.trim().split(/\r?\n/);
    if (rows[0] !== '777' || rows[10] !== 'WEB') throw new Error(`the page saved another table:\n${file}`);
    expectNoProblems(run.problems);

    const wanted = JSON.stringify(rows.slice(0, 10).map((score, i) => [Number(score), rows[10 + i]]));
    const tableAfter = async (b, page) => {
      await clickPlay(page);
      const s = await waitForState(page, (x) => x.highScores.length === 10, 'the high-score table');
      return JSON.stringify(s.highScores);
    };
    await run.page.reload({ waitUntil: 'load' });
    await run.page.waitForFunction(() => window.grocerush && window.grocerush.ready, { timeout: 120000 });
    const reloaded = await tableAfter(browser, run.page);
    if (reloaded !== wanted) throw new Error(`after a reload the table is ${reloaded}, not ${wanted}`);
    await browser.close();
    browser = await launch(profile);
    const { page, problems } = await openPage(browser);
    const restarted = await tableAfter(browser, page);
    if (restarted !== wanted) throw new Error(`after a new start the table is ${restarted}, not ${wanted}`);
    expectNoProblems(problems);
  } finally {
    await browser.close();
  }
});

check('a controller plugged into the page starts a game and drives the trolley', async () => {
  const browser = await launch(newProfile());
  try {
    // A standard-mapping pad the test holds: the page's own getGamepads and the
    // connection event, as the browser would give them.
    const { page, problems } = await openPage(browser, '', () => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
      const pad = { id: 'Test Pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
        timestamp: 1, axes: [0, 0, 0, 0], buttons, vibrationActuator: null };
      window.__pad = {
        plug() {
          navigator.getGamepads = () => [pad, null, null, null];
          const event = new Event('gamepadconnected');
          Object.defineProperty(event, 'gamepad', { value: pad });
          window.dispatchEvent(event);
        },
        set(index, down) {
          buttons[index] = { pressed: down, touched: down, value: down ? 1 : 0 };
          pad.timestamp += 1;
        },
      };
      navigator.getGamepads = () => [null, null, null, null];
    });
    await clickPlay(page);
    await waitForState(page, (s) => s.active.includes('FRONTEND'), 'the title menu');
    await waitForPicture(page, menuReference, 'menu-before-pad', 120);
    await page.evaluate(() => window.__pad.plug());
    const A = 0, RIGHT = 15;
    const press = async (button) => {
      await page.evaluate((b) => window.__pad.set(b, true), button);
      await new Promise((r) => setTimeout(r, 400));
      await page.evaluate((b) => window.__pad.set(b, false), button);
    };
    await repeatUntil(page, () => press(A), (s) => s.active.includes('LEVEL1'), 'A on the pad starting Level 1');
    const start = await waitForState(page, canDrive, 'Level 1 started from the pad');
    await page.evaluate((b) => window.__pad.set(b, true), RIGHT);
    const after = await waitForState(page, (s) => s.player.x > start.player.x + 20, 'the D-pad driving the trolley right', 30);
    await page.evaluate((b) => window.__pad.set(b, false), RIGHT);
    console.log(`  the pad drove the trolley from x ${start.player.x} to ${after.player.x}`);
    expectNoProblems(problems);
  } finally {
    await browser.close();
  }
});

check('Quit on the title menu goes back to the start page', async () => {
  const browser = await launch(newProfile());
  try {
    const { page, problems } = await openPage(browser);
    await clickPlay(page);
    const menu = await waitForState(page, (s) => s.active.includes('FRONTEND'), 'the title menu');
    await waitForPicture(page, menuReference, 'menu-before-quit', 120);
    // The menu takes keys five seconds of game time after it appears; a frame counts
    // a tenth of a second at most, however slowly the page draws.
    await waitForState(page, (s) => s.frame >= menu.frame + 80 && s.time >= menu.time + 6, 'the menu taking keys');
    // Down past Instructions and Options to Quit; Enter then ends the game.
    const reloaded = page.waitForNavigation({ waitUntil: 'load', timeout: 120000 });
    for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']) {
      await page.keyboard.press(key);
      await new Promise((r) => setTimeout(r, 1000));
    }
    await reloaded;
    await page.waitForSelector('#play:not([hidden])', { timeout: 60000 });
    expectNoProblems(problems);
  } finally {
    await browser.close();
  }
});

// The bytes the browser fetched, as it fetched them.
async function bytesOnTheWire() {
  const browser = await launch(newProfile());
  try {
    const page = await browser.newPage();
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    const urls = new Map();
    const sizes = new Map();
    client.on('Network.responseReceived', (e) => urls.set(e.requestId, { url: e.response.url, encoding: e.response.headers['Content-Encoding'] || e.response.headers['content-encoding'] || '' }));
    client.on('Network.loadingFinished', (e) => { if (urls.has(e.requestId)) sizes.set(e.requestId, e.encodedDataLength); });
    await page.goto(siteUrl, { waitUntil: 'load' });
    await page.waitForFunction(() => window.grocerush && window.grocerush.ready, { timeout: 120000 });
    let total = 0;
    const rows = [];
    for (const [id, { url, encoding }] of urls) {
      const bytes = sizes.get(id) || 0;
      total += bytes;
      rows.push(`  ${new URL(url).pathname.padEnd(16)} ${String(bytes).padStart(10)} bytes ${encoding}`);
    }
    console.log(`bytes on the wire to the click (gzip where the server offers it):\n${rows.join('\n')}\n  total ${total} bytes`);
  } finally {
    await browser.close();
  }
}

let passed = 0;
let failed = 0;
const only = process.env.WEB_TEST_ONLY;
for (const { name, body } of checks) {
  if (only && !name.includes(only)) continue;
  const started = Date.now();
  try {
    await body();
    passed += 1;
    console.log(`ok ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failed += 1;
    console.log(`FAIL ${name}: ${error.stack || error}`);
  }
}
if (!only) await bytesOnTheWire();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
