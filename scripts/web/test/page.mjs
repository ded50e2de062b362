// Driving the game's page in Debian's headless Chromium as a phone: launching, touches at game
// points, automation scripts, and the page's local server.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';

export const PHONE = {
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
  viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};
const FRAME = 1 / 50;

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// A browser on its own profile folder; the sandbox is only turned off for root, which
// Chromium refuses to sandbox.
export async function launch(profile) {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, userDataDir: profile, args });
}

export async function phonePage(browser, log) {
  const page = await browser.newPage();
  await page.emulate(PHONE);
  page.on('pageerror', (e) => log.push(`pageerror: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') log.push(`console: ${m.text()}`); });
  return page;
}

// The page's server: python's, on 127.0.0.1 only. `port` 0 picks one.
export async function serve(root, port = 0) {
  const child = spawn('python3', [path.join(root, 'scripts/web/serve.py'), path.join(root, 'build/web'),
    '--port', String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await new Promise((resolve, reject) => {
    readline.createInterface({ input: child.stdout }).once('line', resolve);
    child.once('exit', (code) => reject(new Error(`server exited ${code}`)));
  });
  let exited = null;
  const stop = () => {
    exited ??= new Promise((r) => { child.once('exit', r); child.kill(); });
    return exited;
  };
  return { url: line.trim(), port: Number(new URL(line).port), stop };
}

export async function open(page, url, query, timeout = 30000) {
  const started = Date.now();
  await page.goto(`${url}?${query}`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.pocketRiddles && window.pocketRiddles.state.firstFrameAt !== null,
    { timeout, polling: 20 });
  return Date.now() - started;
}

export async function run(page, lines) {
  return page.evaluate((l) => window.pocketRiddles.run(l), Array.isArray(lines) ? lines.join('\n') : lines);
}

// One printed value of a script, failing loudly when the script fails.
export async function ask(page, line) {
  const r = await run(page, line);
  if (r.exit !== 0) throw new Error(`"${line}" failed: ${r.err}`);
  return r.out[0];
}

export async function framesSoFar(page) {
  return page.evaluate(() => window.pocketRiddles.probe(0, 0, 'ui').frames);
}

// Waits until the game has run `n` more real frames in the page.
export async function waitFrames(page, n, timeout = 300000) {
  const target = (await framesSoFar(page)) + n;
  await page.waitForFunction((t) => window.pocketRiddles.probe(0, 0, 'ui').frames >= t, { timeout, polling: 5 }, target);
}

// Waits until `check` holds, for at most `seconds` of game time (frames of the page's own
// game; a slow software-rendered browser makes them slow, not fewer) or `wallSeconds`.
export async function waitFor(page, what, check, seconds, wallSeconds = 300) {
  const start = await framesSoFar(page);
  const end = Date.now() + wallSeconds * 1000;
  for (;;) {
    const got = await check();
    if (got) return got;
    const frames = (await framesSoFar(page)) - start;
    if (frames * FRAME > seconds || Date.now() > end) {
      throw new Error(`timed out after ${(frames * FRAME).toFixed(1)} s of game time waiting for ${what}`);
    }
    await new Promise((r) => setTimeout(r, 40));
  }
}

export async function active(page, objectPath) {
  const r = await run(page, `get ${objectPath}`);
  return r.exit === 0 && r.out[0].activeInHierarchy === true;
}

export async function tapAt(page, [x, y], { reachesGame = true } = {}) {
  await page.touchscreen.touchStart(x, y);
  if (reachesGame) await pointerReaches(page, [x, y]);
  await waitFrames(page, 2);
  await page.touchscreen.touchEnd();
  await waitFrames(page, 2);
}

// Waits until a game frame has taken the touch at page point `p`: the browser may hand touch
// events on later than they are sent, and a recorded stroke needs each point in its own frame.
async function pointerReaches(page, p) {
  await page.waitForFunction(([x, y]) => {
    const q = window.pocketRiddles.probe(0, 0, 'ui').pointer;
    return Math.abs(q[0] - x) < 1 && Math.abs(q[1] - y) < 1;
  }, { timeout: 60000, polling: 5 }, p);
}

// A real touch on the point where the automation's `click` would press the object.
export async function tapObject(page, objectPath) {
  const p = await page.evaluate((o) => window.pocketRiddles.probeObject(o), objectPath);
  if (p.found === false) throw new Error(`nothing at ${objectPath}`);
  await tapAt(page, p.point);
}

// Plays a recorded solution (assets/Levels/LevelN.solution: pointer, frames and wait lines of
// the automation language) with real touch events at the page positions of its points, in
// the game's real frames.
export async function playSolution(page, file) {
  const lines = fs.readFileSync(file, 'utf8').split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'));
  let down = false;
  for (const line of lines) {
    const w = line.split(/\s+/);
    if ((w[0] === 'pointer' || w[0] === 'touch') && w[1] !== 'up') {
      const p = await page.evaluate((x, y, how) => window.pocketRiddles.probe(x, y, how).point,
        Number(w[2]), Number(w[3]), w[4] === 'world' ? 'world' : 'script');
      if (w[1] === 'down') {
        await page.touchscreen.touchStart(p[0], p[1]);
        down = true;
      } else if (down) {
        await page.touchscreen.touchMove(p[0], p[1]);
      }
      await pointerReaches(page, p);
    } else if (w[0] === 'pointer' || w[0] === 'touch') {
      await page.touchscreen.touchEnd();
      down = false;
    } else if (w[0] === 'frames') {
      await waitFrames(page, Number(w[1]));
    } else if (w[0] === 'wait') {
      await waitFrames(page, Math.ceil(Number(w[1]) / FRAME - 1e-9));
    } else if (w[0] === 'click') {
      await tapObject(page, w[1]);
    } else {
      throw new Error(`${file}: a solution line the page test cannot play: ${line}`);
    }
  }
}
