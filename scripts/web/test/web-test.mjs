// The browser build as a player meets it, in Debian's headless Chromium emulating a phone
// (390×844 at 3×, touch): a fresh install through the start-up screen, levels 1-3 by real
// touches and the first test ad; progress kept across a reload, an offline second visit and a
// killed browser; the back button; culture text; a set of the end-to-end scripts through the
// page's automation. Prints the figures (first frame, playable level 1, frame work) as JSON.
//
//   node web-test.mjs ROOT OUT_DIR
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { ask, active, launch, open, phonePage, playSolution, run, serve, tapAt, tapObject, waitFor,
  waitFrames } from './page.mjs';
import { runE2e } from './e2e.mjs';

const [root, outDir] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(outDir, { recursive: true });
const shots = path.join(outDir, 'screenshots');
fs.mkdirSync(shots, { recursive: true });
const levels = path.join(root, 'assets/Levels');
const results = [];
const figures = {};
const pageLog = [];

async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${e.stack || e}`);
    if (pageLog.length) console.log(`  page said:\n    ${pageLog.slice(-10).join('\n    ')}`);
  }
  pageLog.length = 0;
}

function expectEqual(what, got, want) {
  if (JSON.stringify(got) !== JSON.stringify(want)) {
    throw new Error(`${what}: got ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
  }
}

async function pref(page, key) { return (await ask(page, `pref ${key}`)).value; }
async function levelText(page) { return (await ask(page, 'text //textLevel')).text; }
async function scene(page) { return (await ask(page, 'scene')).scene; }

// A level is playable once the gameplay scene has built it under its level parent.
async function levelBuilt(page) {
  const r = await run(page, 'scene\ntree //parentLevel');
  return r.exit === 0 && r.out[0].scene === 'GamePlay' && r.out[1].tree[0].active === true
    && (r.out[1].tree[0].children || []).length > 0;
}
async function waitPlayable(page, seconds = 20) {
  await waitFor(page, 'a playable level', () => levelBuilt(page), seconds);
  return page.evaluate(() => performance.now());
}

// The game's frames and the page's clock, for the frame rate the browser reached.
async function frameClock(page) {
  return page.evaluate(() => [window.pocketRiddles.probe(0, 0, 'ui').frames, performance.now()]);
}
function rate([f0, t0], [f1, t1]) { return Number(((f1 - f0) * 1000 / (t1 - t0)).toFixed(1)); }

async function screenshot(page, name) {
  await page.screenshot({ path: path.join(shots, name) });
}

// Closes the full-screen test ad the way a player does: a tap on its close button.
async function closeTestAd(page) {
  await waitFor(page, 'the test ad to close', async () => {
    const p = await page.evaluate(() => window.pocketRiddles.probe(0, 0, 'ui'));
    if (!p.ad) return true;
    // The ad takes the press itself: the game's pointer never sees it.
    await tapAt(page, p.adClose, { reachesGame: false });
    return false;
  }, 20);
}

// One level by its recorded solution, with real touches; then the Next button.
async function playLevel(page, n) {
  expectEqual(`level text before level ${n}`, await levelText(page), `LEVEL ${n}`);
  // The level takes touches once the transition into it is over.
  await waitFor(page, `the transition into level ${n}`, async () => !(await active(page, '//transitionNext')), 5);
  // The level-2 tutorial waits for its free hint before it lets the player draw.
  const tutorial = async () => (await ask(page, 'get @GamePlayManager GamePlayManager.showTutLv2')).value === true;
  if (await tutorial()) {
    await tapObject(page, '//btnHint');
    await waitFor(page, 'the tutorial to take its hint', async () => !(await tutorial()), 2);
  }
  await playSolution(page, path.join(levels, `Level${n}.solution`));
  await waitFor(page, `the win of level ${n}`, () => active(page, '//btnNext'), 10);
  expectEqual(`CurrentLevel after level ${n}`, await pref(page, 'CurrentLevel'), n + 1);
  await tapObject(page, '//btnNext');
}

async function freshInstall(server, profile) {
  const browser = await launch(profile);
  const page = await phonePage(browser, pageLog);
  try {
    await check('a fresh install: start-up screen, levels 1-3 by touch, the first test ad', async () => {
      const loadMs = await open(page, server.url, 'data=player');
      figures.firstFrameMs = await page.evaluate(() => window.pocketRiddles.state.firstFrameAt);
      figures.pageLoadMs = loadMs;
      expectEqual('start scene', await scene(page), 'Splash');
      await waitFrames(page, 20);
      await screenshot(page, 'web-startup.png');
      figures.playableLevel1Ms = await waitPlayable(page);
      await waitFrames(page, 25);
      await screenshot(page, 'web-level1.png');
      let sawAd = false;
      const playStart = await frameClock(page);
      for (let n = 1; n <= 3; n++) {
        await playLevel(page, n);
        if (n === 3) {
          // Past the levels without ads, the next level opens behind a test interstitial.
          await waitFor(page, 'the first test ad', async () => (await page.evaluate(() => window.pocketRiddles.probe(0, 0, 'ui'))).ad, 10);
          await waitFrames(page, 10);
          await screenshot(page, 'web-test-ad.png');
          await closeTestAd(page);
          sawAd = true;
        }
        await waitFor(page, `level ${n + 1}`, async () => (await run(page, 'text //textLevel')).out[0]?.text === `LEVEL ${n + 1}`, 15);
      }
      expectEqual('a test ad was shown', sawAd, true);
      figures.gameplayFrames = await page.evaluate(() => window.pocketRiddles.frameStats());
      figures.gameplayFramesPerSecond = rate(playStart, await frameClock(page));
    });

    await check('the browser back button is the back key', async () => {
      await waitFor(page, 'no popup in front', async () => !(await active(page, '//popupQuit')), 5);
      await page.goBack();
      await waitFor(page, 'the quit popup', () => active(page, '//popupQuit'), 5);
      await page.goBack();
      await waitFor(page, 'the quit popup to close', async () => !(await active(page, '//popupQuit')), 5);
      expectEqual('still the game page', new URL(page.url()).search, '?data=player');
    });

    await check('progress survives a reload', async () => {
      await page.evaluate(() => window.pocketRiddles.stored());
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.pocketRiddles?.state.firstFrameAt !== null, { timeout: 30000 });
      figures.reloadFirstFrameMs = await page.evaluate(() => window.pocketRiddles.state.firstFrameAt);
      figures.reloadPlayableMs = await waitPlayable(page);
      expectEqual('CurrentLevel after reload', await pref(page, 'CurrentLevel'), 4);
      if (await levelText(page) !== 'LEVEL 4') {
        console.log(JSON.stringify((await run(page, 'scene\nprefs\nlog\ntree')).out).slice(0, 20000));
      }
      expectEqual('level after reload', await levelText(page), 'LEVEL 4');
      await waitFrames(page, 25);
      await screenshot(page, 'web-after-reload.png');
      // Idle gameplay frames on level 4, for the frame figure.
      const idleStart = await frameClock(page);
      await waitFrames(page, 250);
      figures.idleGameplayFrames = await page.evaluate(() => window.pocketRiddles.frameStats());
      figures.idleFramesPerSecond = rate(idleStart, await frameClock(page));
    });

    await check('the analytics, attribution and log files are in the page storage', async () => {
      const files = await page.evaluate(() => window.pocketRiddles.files());
      for (const f of ['prefs.json', 'log.txt', 'analytics.jsonl']) {
        if (!files.includes(f)) throw new Error(`no ${f} among ${files}`);
      }
      const analytics = await page.evaluate(() => window.pocketRiddles.readFile('analytics.jsonl'));
      if (!analytics.includes('"level_status"')) throw new Error('analytics.jsonl lacks the level events');
    });

    await check('a second visit plays offline', async () => {
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await server.stop();
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.pocketRiddles?.state.firstFrameAt !== null, { timeout: 30000 });
      await waitPlayable(page);
      expectEqual('level offline', await levelText(page), 'LEVEL 4');
    });
  } finally {
    await browser.close();
  }
}

// The browser killed for real mid-play (SIGKILL to its process), then started again.
async function killedBrowser(server, profile) {
  let browser = await launch(profile);
  let page = await phonePage(browser, pageLog);
  const restart = async () => {
    browser = await launch(profile);
    page = await phonePage(browser, pageLog);
    await open(page, server.url, 'data=killed');
    await waitPlayable(page);
  };
  const kill = () => { browser.process().kill('SIGKILL'); return new Promise((r) => setTimeout(r, 300)); };
  const storeIntact = async () => {
    const log = (await ask(page, 'log')).log.join('\n');
    if (log.includes('not a valid preference file')) throw new Error(`the store was damaged:\n${log}`);
    const files = await page.evaluate(() => window.pocketRiddles.files());
    if (files.some((f) => f.includes('corrupt'))) throw new Error(`a store was set aside: ${files}`);
  };
  try {
    await check('a completed save survives a killed browser', async () => {
      await open(page, server.url, 'data=killed');
      await waitPlayable(page);
      await playLevel(page, 1);
      await page.evaluate(() => window.pocketRiddles.stored());
      // Mid-play of level 2: a finger down and moving when the browser dies.
      await waitFor(page, 'level 2', async () => (await run(page, 'text //textLevel')).out[0]?.text === 'LEVEL 2', 15);
      const p = await page.evaluate(() => window.pocketRiddles.probe(-2.5, -3.2, 'world').point);
      await page.touchscreen.touchStart(p[0], p[1]);
      await page.touchscreen.touchMove(p[0] + 20, p[1] - 20);
      await kill();
      await restart();
      expectEqual('CurrentLevel after the kill', await pref(page, 'CurrentLevel'), 2);
      await storeIntact();
    });

    await check('a save cut off by a killed browser leaves the last complete one', async () => {
      // Wins written as fast as the automation plays them, the browser killed at a random
      // instant while they are being stored: either save may survive, never a broken store.
      const before = await pref(page, 'CurrentLevel');
      await run(page, ['click //btnHint', 'frames 3', ...fs.readFileSync(path.join(levels, 'Level2.solution'), 'utf8').split('\n'),
        'wait-until //btnNext active true 5']);
      await new Promise((r) => setTimeout(r, Math.floor(Math.random() * 30)));
      await kill();
      await restart();
      const after = await pref(page, 'CurrentLevel');
      if (after !== before && after !== before + 1) throw new Error(`CurrentLevel ${after} after ${before}`);
      await storeIntact();
      figures.killRoundLevels = [before, after];
    });
  } finally {
    await browser.close().catch(() => {});
  }
}

async function cultureText(server, profile) {
  const browser = await launch(profile);
  const page = await phonePage(browser, pageLog);
  try {
    await open(page, server.url, 'data=culture');
    await check('culture text: the desktop texts, read back strictly', async () => {
      // The desktop build's texts (ICU) for the same moment.
      const cases = [['en-US', '12/23/2026, 10:00:05 PM'], ['de-DE', '23.12.2026, 22:00:05'],
        ['fr-FR', '23/12/2026 22:00:05'], ['ja-JP', '2026/12/23 22:00:05'], ['en-GB', '23/12/2026, 22:00:05'],
        ['hi-IN', '23/12/2026, 10:00:05 pm'], ['th-TH', '23/12/2569 22:00:05'],
        ['ar-EG', '\u0662\u0663\u200f/\u0661\u0662\u200f/\u0662\u0660\u0662\u0666\u060c \u0661\u0660:\u0660\u0660:\u0660\u0665 \u0645']];
      for (const [culture, text] of cases) {
        expectEqual(culture, await page.evaluate((c) => window.pocketRiddles.dateText('2026-12-23T22:00:05', c), culture), text);
      }
      for (const culture of ['en-US', 'de-DE', 'en-GB', 'fr-FR', 'ja-JP', 'ar-EG', 'hi-IN', 'th-TH']) {
        for (const iso of ['2026-12-23T10:00:00', '2028-02-29T00:00:00', '2027-01-01T12:00:00', '1999-07-04T23:59:59']) {
          const back = await page.evaluate((i, c) => window.pocketRiddles.readDateText(window.pocketRiddles.dateText(i, c), c), iso, culture);
          expectEqual(`${culture} ${iso} read back`, back, iso);
        }
      }
      for (const [text, culture] of [['1/5/2026, 10:00:00 AM', 'en-GB'], ['05/01/2026, 10:00:00', 'en-US'],
        ['2/30/2026, 10:00:00 AM', 'en-US'], ['12/23/26, 10:00:00 AM', 'en-US'], ['12/23/2026', 'en-US'],
        ['12/23/2026, 10:00:00 AM trailing', 'en-US'], ['yesterday', 'en-US'], ['12/23/2026, 10:00:00 AM', 'xx-QQ']]) {
        expectEqual(`"${text}" in ${culture}`, await page.evaluate((t, c) => window.pocketRiddles.readDateText(t, c), text, culture), null);
      }
      // A text written before the device's culture changed: read in every culture there is.
      const anyCulture = (t) => page.evaluate((x) => window.pocketRiddles.readDateTextInAnyCulture(x), t);
      for (const culture of ['de-DE', 'en-GB', 'fr-FR', 'ja-JP', 'ar-EG', 'th-TH']) {
        const text = await page.evaluate((c) => window.pocketRiddles.dateText('2026-03-05T10:00:00', c), culture);
        if (!(await anyCulture(text)).includes('2026-03-05T10:00:00')) throw new Error(`${culture} "${text}" not read in any culture`);
      }
      const both = await anyCulture('05/12/2026, 10:00:00');
      expectEqual('the 5th of December read once', both.filter((t) => t === '2026-12-05T10:00:00').length, 1);
      for (const text of ['', 'not a date', '12/23/2026, 10:00:00 AM trailing']) expectEqual(`"${text}" in any culture`, await anyCulture(text), []);
    });
  } finally {
    await browser.close();
  }
}

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pr-web-test-'));
let server = await serve(root);
console.log(`page at ${server.url}`);
// PR_WEB_ONLY=fresh,killed,culture,e2e runs only those groups.
const only = (process.env.PR_WEB_ONLY || 'fresh,killed,culture,e2e').split(',');
try {
  if (only.includes('fresh')) await freshInstall(server, path.join(tmp, 'phone'));
  // The offline visit stopped the server: the same address again (the same origin, so the
  // same storage and service worker rules).
  await server.stop();
  server = await serve(root, server.port);
  if (only.includes('killed')) await killedBrowser(server, path.join(tmp, 'killed'));
  if (only.includes('culture')) await cultureText(server, path.join(tmp, 'culture'));
  if (only.includes('e2e')) await runE2e({ root, server, profile: path.join(tmp, 'e2e'), check, pageLog });
} finally {
  await server.stop();
  fs.rmSync(tmp, { recursive: true, force: true });
}

fs.writeFileSync(path.join(outDir, 'figures.json'), `${JSON.stringify(figures, null, 2)}\n`);
console.log(`figures: ${JSON.stringify(figures)}`);
const failed = results.filter((r) => !r.ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
