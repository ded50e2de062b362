// The desktop's end-to-end scripts (tests/e2e) run through the page's automation API, checked
// by the same directives as tests/e2e/run_script.py: #expect (subset match of the latest
// printed line), #expect-exit, #expect-stderr, #args (--sim only: the page has no folders of
// its own), #run-again (the page opened again on the same data).
import fs from 'node:fs';
import path from 'node:path';
import { launch, phonePage, run } from './page.mjs';

// Scripts that run in the page. The long level play-throughs run on the desktop only (they
// would add minutes and test nothing that differs in the browser); scripts with their own
// asset folders (--assets) cannot be handed to the page.
export const SCRIPTS = [
  'automation/malformed', 'automation/missing_path', 'automation/type_text', 'automation/type_into_field',
  'core/login_days', 'hints/hint_without_ad', 'hints/bought_hint_draw',
  'monetisation/analytics_unavailable', 'monetisation/first_start', 'monetisation/opening_ad',
  'popups/back_key', 'popups/settings_survive_restart', 'menu/settings_and_unready_ad',
  'gameplay/stroke_rules',
];
const PRINTING = new Set(['get', 'text', 'scene', 'pref', 'prefs', 'events', 'log', 'tree']);

export function matches(expected, actual) {
  if (Array.isArray(expected)) {
    if (!Array.isArray(actual)) return false;
    let i = 0;
    for (const item of expected) {
      while (i < actual.length && !matches(item, actual[i])) i++;
      if (i === actual.length) return false;
      i++;
    }
    return true;
  }
  if (expected !== null && typeof expected === 'object') {
    return actual !== null && typeof actual === 'object' && !Array.isArray(actual)
      && Object.entries(expected).every(([k, v]) => k in actual && matches(v, actual[k]));
  }
  if (typeof expected === 'number') return typeof actual === 'number' && Math.abs(expected - actual) < 1e-4;
  return expected === actual;
}

function splitParts(lines) {
  const parts = [[]];
  for (const line of lines) {
    if (line.trim() === '#run-again') parts.push([]);
    else parts[parts.length - 1].push(line);
  }
  return parts;
}

function readPart(lines, dir) {
  const part = { lines, expects: [], exit: 0, stderr: [], sim: null };
  let printed = 0;
  for (const raw of lines) {
    const line = raw.trim();
    if (line.startsWith('#expect-exit')) part.exit = Number(line.split(/\s+/)[1]);
    else if (line.startsWith('#expect-stderr ')) part.stderr.push(line.slice('#expect-stderr '.length));
    else if (line.startsWith('#expect ')) part.expects.push({ index: printed - 1, want: JSON.parse(line.slice(8)), raw: line });
    else if (line.startsWith('#args ')) {
      const args = line.slice(6).trim().split(/\s+/);
      for (let i = 0; i < args.length; i += 2) {
        if (args[i] !== '--sim') throw new Error(`the page takes no ${args[i]}`);
        part.sim = fs.readFileSync(path.join(dir, args[i + 1]), 'utf8');
      }
    } else if (line && !line.startsWith('#') && PRINTING.has(line.split(/\s+/)[0])) printed++;
  }
  return part;
}

function failures(part, result) {
  const out = [];
  if (result.exit !== part.exit) out.push(`exit code ${result.exit}, expected ${part.exit}`);
  for (const needle of part.stderr) if (!result.err.includes(needle)) out.push(`stderr lacks ${JSON.stringify(needle)}`);
  for (const e of part.expects) {
    if (e.index < 0 || e.index >= result.out.length) out.push(`no printed line for: ${e.raw}`);
    else if (!matches(e.want, result.out[e.index])) out.push(`${e.raw}\n    printed: ${JSON.stringify(result.out[e.index])}`);
  }
  if (out.length && result.err) out.push(`stderr: ${result.err.slice(-2000)}`);
  return out;
}

// Opens the page held before its first frame, as a headless run starts, then runs the part.
async function runPart(page, url, data, part) {
  const query = new URLSearchParams({ data, hold: '1' });
  if (part.sim !== null) query.set('sim', part.sim);
  await page.goto(`${url}?${query}`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.pocketRiddles && typeof Module !== 'undefined' && Module.calledRun,
    { timeout: 30000, polling: 20 });
  const result = await run(page, part.lines);
  // As the desktop game quits when its script ends: the quit notifications, a durable save.
  await run(page, 'app quit');
  await page.evaluate(() => window.pocketRiddles.stored());
  return result;
}

export async function runE2e({ root, server, profile, check, pageLog }) {
  const browser = await launch(profile);
  const page = await phonePage(browser, pageLog);
  try {
    for (const name of SCRIPTS) {
      await check(`e2e ${name} in the page`, async () => {
        const file = path.join(root, 'tests/e2e', `${name}.script`);
        const lines = fs.readFileSync(file, 'utf8').split('\n');
        const data = `e2e-${name.replace(/\W/g, '-')}`;
        const problems = [];
        for (const [n, lines2] of splitParts(lines).entries()) {
          const part = readPart(lines2, path.dirname(file));
          const result = await runPart(page, server.url, data, part);
          for (const f of failures(part, result)) problems.push(`part ${n + 1}: ${f}`);
        }
        if (problems.length) throw new Error(problems.join('\n  '));
      });
    }
  } finally {
    await browser.close();
  }
}
