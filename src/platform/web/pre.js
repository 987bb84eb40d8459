// The page side of the engine in a browser, run before the game starts (linked with --pre-js).
//
// The save folder /save lives on the browser's persistent storage: it is read from IndexedDB before
// main() runs, and written back whenever the game flushes it (after every save transaction, see
// StorageSync). Audio is unlocked by the first touch, click or key, as browsers require. The page
// reads the game's state through Module.gearcarGet (docs/driver.md, "The page").
Module.arguments = Module.arguments || ['--save-dir', '/save'];
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  Module.gearcarStorageOk = false;
  Module.gearcarFlushes = 0;
  FS.mkdir('/save');
  // Some private windows and embedded views have no IndexedDB, or refuse it: the game then runs on
  // memory alone, and the page says that its progress ends with the tab.
  var unavailable = function (why) {
    if (Module.gearcarStorageUnavailable) Module.gearcarStorageUnavailable(why);
  };
  var idb = null;
  try { idb = typeof indexedDB !== 'undefined' ? indexedDB : null; } catch (e) { idb = null; }
  if (!idb) {
    unavailable('no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('gearcar-storage');
  FS.syncfs(true, function (err) {
    if (err) unavailable(String(err));
    else Module.gearcarStorageOk = true;
    removeRunDependency('gearcar-storage');
  });
});

(function () {
  var running = false, again = false;
  // One copy into IndexedDB at a time; a flush asked for meanwhile runs after it, so the last
  // save is always written.
  Module.gearcarSyncStorage = function () {
    if (!Module.gearcarStorageOk) return;
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('gearcar: the save folder could not be written to the browser storage: ' + err);
      else Module.gearcarFlushes++;
      if (again) { again = false; Module.gearcarSyncStorage(); }
    });
  };
})();

Module.gearcarGet = function (key) {
  return JSON.parse(Module.ccall('gearcar_get', 'string', ['string'], [String(key)]));
};

(function () {
  // Hidden (another tab, the home screen, a closing tab): no more frames come, so the game is told
  // now and saves.
  function hidden() {
    if (Module.calledRun && Module._gearcar_page_hidden) Module._gearcar_page_hidden();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') hidden();
  });
  window.addEventListener('pagehide', hidden);

  // Browsers start audio suspended until a gesture; some (iOS) accept only the end of a touch.
  function unlockAudio() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['touchend', 'mouseup', 'keydown', 'pointerup'].forEach(function (name) {
    document.addEventListener(name, unlockAudio, true);
  });
})();
