// The game's data folder (/data: the settings store, the analytics log, the best runs' ghosts) lives in
// the page's IndexedDB storage. It is loaded before the game starts, and copied back after every
// settings write and ghost saved (the game asks) and when the page is hidden, where a phone may end it without warning.
//
// One copy of the game per browser profile, as natively one per data folder: the tab that holds the
// guard (a Web Lock held for the page's life, or where the page has none, a BroadcastChannel roll call)
// loads, plays and saves; any other tab shows the "open in another tab" panel and writes nothing until
// the player chooses to play there. That tab then reloads, takes the guard, and the one that had it stops
// writing and shows the same panel; the reload loads the folder the other tab last saved.
(function () {
  var kName = "horserace data folder";
  var kTakeOver = "horserace.takeOver";  // in this tab's session storage: the reload that takes over
  var held = false;
  var loaded = false;

  Module.holdsDataFolder = function () { return held; };

  function showPanel() {
    var panel = document.getElementById("elsewhere");
    if (panel) panel.style.display = "flex";
    var loading = document.getElementById("loading");
    if (loading) loading.style.display = "none";
  }
  // Another tab took the guard: this one stops writing (and playing) at once.
  function lost() {
    held = false;
    showPanel();
  }
  function granted() {
    held = true;
    if (Module.dataFolderGranted) Module.dataFolderGranted();
  }
  Module.playHere = function () {
    try { sessionStorage.setItem(kTakeOver, "1"); } catch (e) { /* no session storage: it asks again */ }
    location.reload();
  };

  var takeOver = false;
  try {
    takeOver = sessionStorage.getItem(kTakeOver) === "1";
    sessionStorage.removeItem(kTakeOver);
  } catch (e) { /* storage refused: an ordinary start */ }

  // Calls back once this tab holds the guard; until then the game waits.
  function takeGuard(whenHeld) {
    Module.dataFolderGranted = whenHeld;
    if (navigator.locks && navigator.locks.request) {
      // A reload's page may ask before the page it replaces has let go: it asks a few times over a
      // second before it takes the guard for another tab's.
      var tries = 0;
      var ask = function () {
        navigator.locks.request(kName, takeOver ? { steal: true } : { ifAvailable: true }, function (lock) {
          if (!lock) {
            if (++tries < 6) setTimeout(ask, 200);
            else showPanel();
            return undefined;
          }
          granted();
          return new Promise(function () {});  // held until the page goes, or another tab steals it
        }).catch(function () {
          if (held) lost();
        });
      };
      ask();
      return;
    }
    if (typeof BroadcastChannel === "undefined") {
      granted();  // nothing to guard with: the page plays as before
      return;
    }
    var channel = new BroadcastChannel(kName);
    var asking = null;
    channel.onmessage = function (message) {
      if (message.data === "who" && held) channel.postMessage("here");
      else if (message.data === "here" && asking) {
        clearTimeout(asking);
        asking = null;
        showPanel();
      } else if (message.data === "take" && held) lost();
    };
    if (takeOver) {
      channel.postMessage("take");
      granted();
    } else {
      channel.postMessage("who");
      asking = setTimeout(function () {
        asking = null;
        granted();
      }, 300);
    }
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    Module.addRunDependency("data folder");
    takeGuard(function () {
      FS.syncfs(true, function (error) {
        if (error) console.error("horserace: the saved game could not be loaded:", error);
        loaded = true;
        Module.removeRunDependency("data folder");
      });
    });
  });

  // One copy at a time; a request made during one makes one more afterwards. Only the guard's holder
  // writes, and only a folder it loaded.
  var copying = false;
  var again = false;
  Module.syncDataFolder = function () {
    if (!held || !loaded) return;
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
