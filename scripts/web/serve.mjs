// Serves a folder for the browser build: node serve.mjs FOLDER [PORT [HOST CERT KEY]] (PORT 0 picks a
// free one): on 127.0.0.1 over HTTP, or with HOST and a certificate, over HTTPS on that address. Prints the address once it listens. No caching, so a rebuilt game is the
// one a reload gets. Where the build left a precompressed copy beside a file (FILE.br, FILE.gz) and the
// browser takes that encoding, the copy is sent, with the file's own size in X-Decoded-Content-Length
// for the page's loading bar.
import { createServer } from "node:http";
import { createServer as createSecureServer } from "node:https";
import { createReadStream, existsSync, readFileSync, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// The best copy of `file` the request's Accept-Encoding takes: [path, encoding or null].
function chooseCopy(file, accepted) {
  const takes = (name) => new RegExp(`(^|[,\\s])${name}(?!;q=0(\\.0*)?(,|$))`).test(accepted || "");
  for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]])
    if (takes(encoding) && existsSync(file + suffix)) return [file + suffix, encoding];
  return [file, null];
}

// tls: { cert, key } (PEM) serves over HTTPS.
export function serve(folder, port = 0, host = "127.0.0.1", tls = null) {
  const root = resolve(folder);
  const answer = (request, response) => {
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
    const [sent, encoding] = chooseCopy(file, request.headers["accept-encoding"]);
    const headers = {
      "Content-Type": types[extname(file)] || "application/octet-stream",
      "Content-Length": encoding ? statSync(sent).size : size,
      "Cache-Control": "no-store",
      Vary: "Accept-Encoding",
    };
    if (encoding) {
      headers["Content-Encoding"] = encoding;
      headers["X-Decoded-Content-Length"] = size;
    }
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else createReadStream(sent).pipe(response);
  };
  const server = tls ? createSecureServer(tls, answer) : createServer(answer);
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port, host, cert, key] = process.argv.slice(2);
  if (!folder || (host && (!cert || !key))) {
    console.error("usage: node serve.mjs FOLDER [PORT [HOST CERT KEY]]");
    process.exit(2);
  }
  const where = `${host || "127.0.0.1"}:${port ?? 8080}`;
  const tls = host ? { cert: readFileSync(cert), key: readFileSync(key) } : null;
  serve(folder, Number(port ?? 8080), host || "127.0.0.1", tls).then(
    (server) =>
      console.log(`horserace: playing at ${tls ? "https" : "http"}://${host || "127.0.0.1"}:${server.address().port}/ (Ctrl-C stops)`),
    (error) => {
      console.error(`horserace: cannot serve on ${where}: ${error.message}`);
      process.exit(1);
    },
  );
}
