// Serves the site folder on 127.0.0.1, as any static host would: the right types
// (a .wasm must come as application/wasm for the browser to compile it while it
// downloads) and, to a browser that takes it, the gzip copy scripts/build-web makes
// of every large file.
//   node web/serve.mjs SITE_FOLDER [PORT]   (port 0, the default, picks a free one)
// Prints "Grocerush is at http://127.0.0.1:PORT/" once it listens.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';

const [folder = '.', portText = '0'] = process.argv.slice(2);
const root = resolve(folder);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
  '.script': 'text/plain; charset=utf-8',
};

function fileAt(path) {
  try {
    const info = statSync(path);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

const server = createServer((request, response) => {
  const url = new URL(request.url, 'http://localhost');
  let path = normalize(join(root, decodeURIComponent(url.pathname)));
  if (path !== root && !path.startsWith(root + sep)) {
    response.writeHead(403).end();
    return;
  }
  if (url.pathname.endsWith('/')) path = join(path, 'index.html');
  const info = fileAt(path);
  if (!info || (request.method !== 'GET' && request.method !== 'HEAD')) {
    response.writeHead(info ? 405 : 404).end();
    return;
  }
  const headers = {
    'Content-Type': types[extname(path)] || 'application/octet-stream',
    'Cache-Control': 'no-cache',
    Vary: 'Accept-Encoding',
  };
  let body = path;
  let size = info.size;
  const gzip = fileAt(path + '.gz');
  // A copy older than its file is stale (a rebuild without scripts/build-web).
  if (gzip && gzip.mtimeMs >= info.mtimeMs && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
    body = path + '.gz';
    size = gzip.size;
    headers['Content-Encoding'] = 'gzip';
  }
  headers['Content-Length'] = size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') response.end();
  else createReadStream(body).pipe(response);
});

server.listen(Number(portText), '127.0.0.1', () => {
  console.log(`Grocerush is at http://127.0.0.1:${server.address().port}/`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
