// The game's data folder (/data: the settings store, the analytics log) lives in the page's IndexedDB
// storage. It is loaded before the game starts, and copied back after every settings write (the game
// asks) and when the page is hidden, where a phone may end it without warning.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  Module.addRunDependency("data folder");
  FS.syncfs(true, function (error) {
    if (error) console.error("horserace: the saved game could not be loaded:", error);
    Module.removeRunDependency("data folder");
  });
});

(function () {
  // One copy at a time; a request made during one makes one more afterwards.
  var copying = false;
  var again = false;
  Module.syncDataFolder = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      if (error) console.error("horserace: the game could not be saved:", error);
      copying = false;
      Module.dataFolderSaves = (Module.dataFolderSaves || 0) + 1;
      if (again) {
        again = false;
        Module.syncDataFolder();
      }
    });
  };
  function whenHidden() {
    if (document.visibilityState === "hidden" && Module.calledRun) Module.syncDataFolder();
  }
  document.addEventListener("visibilitychange", whenHidden);
  window.addEventListener("pagehide", function () {
    if (Module.calledRun) Module.syncDataFolder();
  });
})();
