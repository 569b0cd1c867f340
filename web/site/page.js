// The page around the game: loads it with a progress bar, starts it on the first
// click (which also lets the browser play its sound), keeps the player's scores and
// settings in the browser's storage, shows the game's messages, and lets tests and
// benchmarks read the game's state or play a replay script (?replay=SCRIPT-URL).
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  const params = new URLSearchParams(location.search);
  const replayUrl = params.get('replay');

  // What tests and the benchmark read.
  const page = (window.grocerush = {
    ready: false,     // the program and its data are loaded
    started: false,   // the game (or a replay) runs
    exitCode: null,   // set when the program has ended
    lines: [],        // what the program printed (a replay's state lines)
    errors: [],       // what it printed on its error output
    replaying: false, // the program plays a replay script
    filesKept: 0,     // how often the player's files reached the browser's storage
    keepingFiles: false,
    state: () => JSON.parse(Module.UTF8ToString(Module._grocerush_state())),
    playReplay: (scriptText) => startReplay(scriptText),
  });

  // The player's files live in the home folder of the page's file system, kept in
  // IndexedDB: loaded before the game starts, written back after every save.
  const home = '/home/web_user';
  function loadSaves() {
    Module.addRunDependency('saves');
    FS.mount(IDBFS, {}, home);
    FS.syncfs(true, (error) => {
      if (error) console.warn('Grocerush: the saved scores could not be read:', error);
      Module.removeRunDependency('saves');
    });
  }
  let again = false;
  function keepFiles() {
    if (page.keepingFiles) { again = true; return; }
    page.keepingFiles = true;
    FS.syncfs(false, (error) => {
      page.keepingFiles = false;
      if (error) console.warn('Grocerush: the scores could not be kept:', error);
      else page.filesKept += 1;
      if (again) { again = false; keepFiles(); }
    });
  }

  function showMessage(caption, text) {
    $('message-caption').textContent = caption;
    $('message-text').textContent = text;
    $('message').hidden = false;
    $('message-ok').focus();
  }
  // Back to the start, as a player who quits expects.
  $('message-ok').addEventListener('click', () => location.reload());

  function setProgress(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m && Number(m[2]) > 0) {
      const share = Number(m[1]) / Number(m[2]);
      $('progress').style.width = (100 * share).toFixed(1) + '%';
      $('status').textContent = 'Loading the shop… ' + Math.floor(100 * share) + '%';
    } else if (text) {
      $('status').textContent = text.replace('Downloading data...', 'Loading the shop…');
    }
  }

  function begin(args) {
    page.started = true;
    $('start').hidden = true;
    canvas.focus();
    Module.callMain(args);
  }

  function startGame() {
    if (page.started || !page.ready) return;
    begin([]);
  }

  function startReplay(scriptText) {
    if (page.started) throw new Error('the program already runs');
    FS.writeFile('/replay.script', scriptText);
    page.replaying = true;
    begin(['--replay', '/replay.script']);
  }

  $('play').addEventListener('click', startGame);
  $('fullscreen').addEventListener('click', () => {
    const stage = $('stage');
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
    canvas.focus();
  });

  window.Module = {
    canvas,
    noInitialRun: true,
    preRun: [loadSaves],
    keepFiles,
    showMessage,
    print: (line) => { page.lines.push(line); },
    printErr: (line) => { page.errors.push(line); console.warn(line); },
    setStatus: setProgress,
    onRuntimeInitialized: () => {
      page.ready = true;
      $('loading').hidden = true;
      if (replayUrl) {
        fetch(replayUrl).then((r) => r.text()).then(startReplay);
        return;
      }
      $('play').hidden = false;
      $('play').focus();
    },
    onEnd: (code) => {
      if (page.exitCode !== null) return;
      page.exitCode = code;
      // A replay asked for in the address shows what it printed (the benchmark's figures).
      if (replayUrl) showMessage(`Replay ${replayUrl} (exit code ${code})`, page.lines.join('\n'));
      // A replay's page stays as it is, to be read; the game goes back to the start,
      // unless a message waits to be read first.
      if (!page.replaying && $('message').hidden) location.reload();
    },
    onExit: (code) => window.Module.onEnd(code),
    onAbort: (what) => showMessage('Error', 'The game stopped unexpectedly: ' + what),
  };
})();
