// The page side of the browser build, run before the game starts: the command line from the
// page address, the data folder on IndexedDB, the back button, culture text through Intl, and
// the automation API (window.pocketRiddles).
/* global Module, FS, IDBFS, addRunDependency, removeRunDependency, ccall, UTF8ToString */

var PRWeb = (function () {
  var params = new URLSearchParams(location.search);
  // Every data folder lives under one IndexedDB-backed mount point; ?data=NAME picks another
  // folder (a separate player), which the tests use for fresh installs.
  var dataName = (params.get('data') || 'game').replace(/[^A-Za-z0-9_-]/g, '_');
  var dataDir = '/data/' + dataName;
  var args = ['--data-dir', dataDir];
  if (params.get('sim') !== null) args.push('--sim', '/tmp/sim.json');
  if (params.get('scene')) args.push('--scene', params.get('scene'));
  if (params.get('seed')) args.push('--seed', params.get('seed'));

  var state = {
    backPresses: 0,
    firstFrameAt: null,
    syncing: false,
    syncAgain: false,
    syncs: 0,
    syncErrors: 0,
    lastSyncError: null,
    syncWaiters: [],
    closed: false,
    storeReady: false,
    // ?hold (or ?script=) keeps the game before its first frame until the first script runs,
    // so that a script starts where a headless run's does.
    held: params.has('hold') || params.get('script') !== null,
  };

  // IndexedDB commits that a browser killed the next instant still keeps: each save is
  // written with strict durability instead of the browser's relaxed default.
  if (typeof IDBDatabase !== 'undefined' && !IDBDatabase.prototype.__prStrict) {
    var transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (names, mode, options) {
      if (mode === 'readwrite') options = Object.assign({ durability: 'strict' }, options || {});
      return transaction.call(this, names, mode, options);
    };
    IDBDatabase.prototype.__prStrict = true;
  }

  function keepRasterCacheInMemory() {
    // SVG rasters are rebuilt each visit; storing them would make every save slow.
    var getLocalSet = IDBFS.getLocalSet;
    IDBFS.getLocalSet = function (mount, callback) {
      getLocalSet(mount, function (err, set) {
        if (!err) {
          Object.keys(set.entries).forEach(function (p) {
            if (p.indexOf('/raster-cache') >= 0) delete set.entries[p];
          });
        }
        callback(err, set);
      });
    };
  }

  function mountStore() {
    FS.mkdir('/data');
    keepRasterCacheInMemory();
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('pr-store');
    FS.syncfs(true, function (err) {
      if (err) console.error('pocket-riddles: cannot read the stored data: ' + err);
      state.storeReady = !err;
      removeRunDependency('pr-store');
    });
    if (params.get('sim') !== null) FS.writeFile('/tmp/sim.json', params.get('sim'));
  }

  // One IndexedDB write at a time; a request during a write starts one more after it, so the
  // latest files always reach the store.
  function sync() {
    if (state.syncing) {
      state.syncAgain = true;
      return;
    }
    state.syncing = true;
    FS.syncfs(false, function (err) {
      state.syncing = false;
      if (err) {
        state.syncErrors++;
        state.lastSyncError = String(err);
        console.error('pocket-riddles: cannot store the data: ' + err);
      } else {
        state.syncs++;
      }
      if (state.syncAgain) {
        state.syncAgain = false;
        sync();
        return;
      }
      var waiters = state.syncWaiters;
      state.syncWaiters = [];
      waiters.forEach(function (w) { w(); });
    });
  }

  // The browser's back button is the phone's back key: each press is taken by the game and
  // the page stays on its own history entry.
  function watchBack() {
    history.replaceState({ pr: 'base' }, '');
    history.pushState({ pr: 'game' }, '');
    addEventListener('popstate', function () {
      state.backPresses++;
      history.pushState({ pr: 'game' }, '');
    });
  }

  function watchVisibility() {
    function hidden(h) {
      if (state.closed || !Module._pr_web_page_hidden) return;
      Module._pr_web_page_hidden(h ? 1 : 0);
    }
    document.addEventListener('visibilitychange', function () { hidden(document.hidden); });
    addEventListener('pagehide', function () { hidden(true); });
    addEventListener('pageshow', function () { if (!document.hidden) hidden(false); });
  }

  // The phone's safe area: a hidden element padded by env(safe-area-inset-*), read each frame
  // (a rotation changes it). ?safe=L,R,T,B (CSS pixels) stands in for a phone's in tests.
  var safeProbe = null;
  var safeGiven = (params.get('safe') || '').split(',').map(Number);
  function safeArea(side) {
    if (safeGiven.length === 4 && safeGiven.every(function (v) { return v >= 0; })) return safeGiven[side];
    if (!safeProbe) {
      safeProbe = document.createElement('div');
      safeProbe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
        'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
      document.body.appendChild(safeProbe);
    }
    var style = getComputedStyle(safeProbe);
    return parseFloat([style.paddingLeft, style.paddingRight, style.paddingTop, style.paddingBottom][side]) || 0;
  }

  // ---- culture text through Intl ----
  var formats = {};
  function plainSpaces(s) { return s.replace(/[\u202F\u00A0\u2009]/g, ' '); }
  function cultureFormats(culture) {
    if (Object.prototype.hasOwnProperty.call(formats, culture)) return formats[culture];
    var f = null;
    try {
      if (knownCulture(culture)) {
        var full = new Intl.DateTimeFormat(culture, { dateStyle: 'short', timeStyle: 'medium', timeZone: 'UTC' });
        var o = full.resolvedOptions();
        f = {
          full: full,
          year: new Intl.DateTimeFormat(culture, { year: 'numeric', timeZone: 'UTC' }),
          date: new Intl.DateTimeFormat(culture, { dateStyle: 'short', timeZone: 'UTC' }),
          calendar: o.calendar,
          hourCycle: o.hourCycle,
          digits: '0123456789'.split('').map(function (d) {
            return new Intl.NumberFormat('en-u-nu-' + o.numberingSystem, { useGrouping: false }).format(+d);
          }),
        };
      }
    } catch (e) {
      f = null;
    }
    formats[culture] = f;
    return f;
  }
  function knownCulture(culture) {
    try {
      if (!culture) return false;
      var canon = Intl.getCanonicalLocales(culture)[0];
      if (Intl.DateTimeFormat.supportedLocalesOf([canon], { localeMatcher: 'lookup' }).length !== 1) return false;
      var region = new Intl.Locale(canon).region;
      if (!region) return true;
      return new Intl.DisplayNames(['en'], { type: 'region', fallback: 'none' }).of(region) !== undefined;
    } catch (e) {
      return false;
    }
  }
  // The culture's short date and medium time, the year always in full, plain spaces.
  function dateText(ms, f) {
    var year = f.year.formatToParts(ms).filter(function (p) { return p.type === 'year'; })[0];
    return plainSpaces(f.full.formatToParts(ms).map(function (p) {
      return p.type === 'year' && year ? year.value : p.value;
    }).join(''));
  }
  function asciiDigits(text, f) {
    var out = '';
    for (var i = 0; i < text.length; i++) {
      var k = f.digits.indexOf(text[i]);
      out += k >= 0 ? String(k) : text[i];
    }
    return out;
  }
  function numericFields(parts, f) {
    return parts.filter(function (p) { return /\d/.test(asciiDigits(p.value, f)) && p.type !== 'literal'; })
      .map(function (p) { return p.type; });
  }
  function utc(y, mo, d, h, mi, s) {
    var t = new Date(0);
    t.setUTCFullYear(y, mo - 1, d);
    t.setUTCHours(h, mi, s, 0);
    return t.getTime();
  }
  // The Gregorian days whose date in the culture's calendar has these numbers.
  function calendarDays(f, y, mo, d) {
    if (f.calendar === 'gregory' || f.calendar === 'iso8601') return [utc(y, mo, d, 0, 0, 0)];
    var now = Date.now();
    var offset = Number(asciiDigits(f.year.format(now), f).replace(/\D/g, '')) - new Date(now).getUTCFullYear();
    var start = utc(y - offset - 1, 1, 1, 0, 0, 0), out = [];
    for (var i = 0; i < 3 * 366; i++) {
      var day = start + i * 86400000, got = {};
      f.date.formatToParts(day).forEach(function (p) { got[p.type] = Number(asciiDigits(p.value, f)); });
      if (got.day === d && got.month === mo && got.year % 100 === y % 100) out.push(day);
    }
    return out;
  }
  // Strict reading: only the exact text the culture writes for a moment reads as that moment.
  function parseText(text, f) {
    var input = plainSpaces(text);
    var fields = numericFields(f.full.formatToParts(Date.UTC(2001, 1, 3, 4, 5, 6)), f);
    var numbers = asciiDigits(input, f).match(/\d+/g) || [];
    if (numbers.length !== fields.length) return NaN;
    var v = {};
    for (var i = 0; i < fields.length; i++) v[fields[i]] = numbers[i];
    if (!v.year || v.year.length < 3 || !v.month || !v.day || v.hour === undefined) return NaN;
    var h = Number(v.hour);
    var hours = f.hourCycle === 'h12' || f.hourCycle === 'h11' ? [h % 12, (h % 12) + 12] : [h % 24];
    var days = calendarDays(f, Number(v.year), Number(v.month), Number(v.day));
    for (var a = 0; a < days.length; a++) {
      for (var b = 0; b < hours.length; b++) {
        var ms = days[a] + ((hours[b] * 60 + Number(v.minute || 0)) * 60 + Number(v.second || 0)) * 1000;
        if (dateText(ms, f) === input) return ms;
      }
    }
    return NaN;
  }

  // Every distinct moment that some culture's strict reading gives the text, in the order of
  // the cultures.
  function readAnyCulture(text) {
    var seen = {}, out = [];
    PRCultures.forEach(function (culture) {
      var f = cultureFormats(culture);
      if (!f) return;
      var ms = parseText(text, f);
      if (!isNaN(ms) && !seen[ms]) {
        seen[ms] = true;
        out.push(Math.floor(ms / 1000));
      }
    });
    return out;
  }

  // ---- automation API ----
  function runScript(text) {
    if (!Module._pr_web_run_script) throw new Error('the game has not started');
    var lines = Array.isArray(text) ? text.join('\n') : String(text);
    state.held = false;
    var result = JSON.parse(ccall('pr_web_run_script', 'string', ['string'], [lines]));
    return result;
  }
  function whenStored() {
    return new Promise(function (resolve) {
      if (!state.syncing) {
        state.syncWaiters.push(resolve);
        sync();
      } else {
        state.syncWaiters.push(resolve);
        state.syncAgain = true;
      }
    });
  }
  function toPage(j) {
    var canvas = Module.canvas, r = canvas.getBoundingClientRect();
    function page(p) { return [r.left + p[0] * r.width / canvas.width, r.top + p[1] * r.height / canvas.height]; }
    if (j.point) j.point = page(j.point);
    if (j.pointer) j.pointer = page(j.pointer);
    if (j.adClose) j.adClose = page(j.adClose);
    return j;
  }
  window.pocketRiddles = {
    // Runs automation script lines (text or an array of lines) on the running game, as
    // `--script` does headless: {exit, out: [JSON objects], err}.
    run: runScript,
    // A data file of the player (prefs.json, log.txt, analytics.jsonl, attribution.jsonl...).
    readFile: function (name) {
      try { return FS.readFile(dataDir + '/' + name, { encoding: 'utf8' }); } catch (e) { return null; }
    },
    files: function () {
      try { return FS.readdir(dataDir).filter(function (n) { return n[0] !== '.'; }); } catch (e) { return []; }
    },
    // Resolves once everything saved so far is in IndexedDB.
    stored: whenStored,
    dateText: function (iso, culture) {
      var f = cultureFormats(culture);
      return f ? dateText(Date.parse(iso + 'Z'), f) : null;
    },
    readDateTextInAnyCulture: function (text) {
      return readAnyCulture(text).map(function (s) { return new Date(s * 1000).toISOString().slice(0, 19); });
    },
    readDateText: function (text, culture) {
      var f = cultureFormats(culture);
      var ms = f ? parseText(text, f) : NaN;
      return isNaN(ms) ? null : new Date(ms).toISOString().slice(0, 19);
    },
    // Where a game point is on the page (CSS pixels): `how` is 'ui' (UI pixels of the reference
    // screen, origin bottom-left), 'world' (world units) or 'script' (a script's screen
    // coordinates, origin top-left); also whether a test ad is up and where its close button
    // is; where the game saw its pointer in its latest frame.
    // {point: [x, y], pointer: [x, y], ad, adClose: [x, y], frames}.
    probe: function (x, y, how) {
      var mode = { ui: 0, world: 1, script: 2 }[how || 'ui'];
      if (mode === undefined) throw new Error('probe: how is ui, world or script');
      return toPage(JSON.parse(ccall('pr_web_probe', 'string', ['number', 'number', 'number'],
        [x || 0, y || 0, mode])));
    },
    // The same for the point the automation's `click PATH` presses; {found: false} if none.
    probeObject: function (path) {
      return toPage(JSON.parse(ccall('pr_web_probe_object', 'string', ['string'], [path])));
    },
    frameStats: function () { return JSON.parse(ccall('pr_web_frame_stats', 'string', [], [])); },
    get state() {
      return { held: state.held, firstFrameAt: state.firstFrameAt, syncs: state.syncs, syncErrors: state.syncErrors,
        lastSyncError: state.lastSyncError, syncing: state.syncing, closed: state.closed,
        storeReady: state.storeReady, dataDir: dataDir };
    },
  };

  function runUrlScript() {
    var script = params.get('script');
    if (script === null) return;
    var result = runScript(script);
    window.pocketRiddles.scriptResult = result;
    result.out.forEach(function (o) { console.log(JSON.stringify(o)); });
    if (result.err) console.error(result.err);
  }

  return {
    args: args,
    state: state,
    mountStore: mountStore,
    sync: sync,
    watchBack: watchBack,
    watchVisibility: watchVisibility,
    runUrlScript: runUrlScript,
    firstFrame: function () {
      state.firstFrameAt = performance.now();
    },
    safeArea: safeArea,
    takeBackPresses: function () { var n = state.backPresses; state.backPresses = 0; return n; },
    closed: function () {
      state.closed = true;
      var el = document.getElementById('closed');
      if (el) el.hidden = false;
    },
    dateText: function (seconds, culture) {
      var f = cultureFormats(culture);
      return f ? dateText(seconds * 1000, f) : null;
    },
    parseDateText: function (text, culture) {
      var f = cultureFormats(culture);
      var ms = f ? parseText(text, f) : NaN;
      return isNaN(ms) ? NaN : Math.floor(ms / 1000);
    },
    knownCulture: function (culture) { return !!cultureFormats(culture); },
    readAnyCulture: readAnyCulture,
  };
})();

Module.arguments = PRWeb.args;
Module.canvas = document.getElementById('canvas');
Module.preRun = (Module.preRun || []).concat([PRWeb.mountStore]);
Module.onRuntimeInitialized = function () {
  PRWeb.watchBack();
  PRWeb.watchVisibility();
};
Module.postRun = (Module.postRun || []).concat([function () { setTimeout(PRWeb.runUrlScript, 0); }]);
Module.setStatus = function (text) {
  var el = document.getElementById('status');
  if (el) el.textContent = text;
};
Module.printErr = function (text) { console.error(text); };
