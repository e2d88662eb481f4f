// Serves a folder on 127.0.0.1 only, for the browser build: node serve.mjs FOLDER [PORT]
// (PORT 0 picks a free one). Prints the address once it listens. No caching, so a rebuilt game is the
// one a reload gets.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
};

export function serve(folder, port = 0, host = "127.0.0.1") {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    let size = -1;
    try {
      if (file === root || file.startsWith(root + sep)) size = statSync(file).isFile() ? statSync(file).size : -1;
    } catch {
      size = -1;
    }
    if (size < 0 || (request.method !== "GET" && request.method !== "HEAD")) {
      response.writeHead(size < 0 ? 404 : 405, { "Content-Type": "text/plain" });
      response.end(size < 0 ? "not found\n" : "GET only\n");
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[extname(file)] || "application/octet-stream",
      "Content-Length": size,
      "Cache-Control": "no-store",
    });
    if (request.method === "HEAD") response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  serve(folder, Number(port ?? 8080)).then(
    (server) => console.log(`horserace: playing at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`),
    (error) => {
      console.error(`horserace: cannot serve on 127.0.0.1:${port ?? 8080}: ${error.message}`);
      process.exit(1);
    },
  );
}
