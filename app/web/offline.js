// The page's service worker: keeps this build's files so that the game starts and plays with the
// network off. Its cache is named after the build (the files' hash, written in when the page is built),
// so a new build served is a new worker: the page asks for it before the game starts (shell.html), the
// browser installs it beside the old one, it fetches the new files, and once it takes the page over the
// old build's cache goes and the page reloads into the new build.
const build = "@HORSERACE_BUILD@";
const cacheName = `horserace-${build}`;
const files = ["./", "index.js", "index.wasm", "index.data", "manifest.webmanifest", "icons/icon-192.png",
               "icons/icon-512.png"];

self.addEventListener("install", (event) => {
  // cache: "reload" takes the files from the server, never from the browser's own cache.
  event.waitUntil(caches.open(cacheName)
                    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "reload" }))))
                    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
                    .then((names) => Promise.all(names.filter((name) => name.startsWith("horserace-") && name !== cacheName)
                                                      .map((name) => caches.delete(name))))
                    .then(() => self.clients.claim()));
});

// The build's own files from its cache (the page's address whatever options its query holds); anything
// else from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(cacheName)
                      .then((cache) => cache.match(request, { ignoreSearch: true }))
                      .then((kept) => kept || fetch(request)));
});
