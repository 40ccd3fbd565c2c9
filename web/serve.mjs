// A small static server for the built site, on the loopback interface only.
//
//   node web/serve.mjs SITE_DIR [PORT]        (PORT, else the PORT variable, else 8080)
//
// Serves regular files inside SITE_DIR, nothing outside it (no "..", no link
// leading out), with their MIME types and the page's Content-Security-Policy.
// Files are streamed, never read whole; a file larger than MaxFileSize is refused.
// Where the browser takes it, the build's precompressed copy beside a file
// (NAME.br, NAME.gz) is sent instead: nothing is compressed per request. ETag and
// Last-Modified allow a 304; files with a content hash in their name may be kept
// for good (immutable), the rest are asked for again each time (no-cache). Every
// request ends in an answer (403, 404, 500 among them), and every failure is
// logged on standard error: one bad file never stops the server.

import { createServer } from 'node:http';
import { promises as fs, realpathSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { pipeline } from 'node:stream/promises';
import { fileURLToPath } from 'node:url';

export const ContentSecurityPolicy = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self'",
  "font-src 'self'",
  "connect-src 'self'",
  "manifest-src 'self'",
  "worker-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
  "frame-ancestors 'none'",
].join('; ');

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
  '.xml': 'application/opensearchdescription+xml; charset=utf-8', // opensearch.xml, the only one
};
// What the build stores precompressed beside each file (NAME.br, NAME.gz).
export const Compressible = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.webmanifest', '.json', '.svg', '.txt', '.xml']);
// The build's content-hashed names: NAME.<12 hex digits>.EXT.
export const HashedName = /\.[0-9a-f]{12}\.[^./]+$/;
// The headers of every response, and the caching by name: what web/build.mjs
// writes into _headers for other hosts, and web/nginx/telvaro.conf says again.
export const SiteHeaders = {
  'Content-Security-Policy': ContentSecurityPolicy,
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
  'Cross-Origin-Opener-Policy': 'same-origin',
};
// A hashed name never changes its contents: kept for good. The rest (the pages,
// the service worker, the manifest) is asked for again each time.
export const cacheControlOf = (path) => (HashedName.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache');
// Larger files are not served (the site's largest, the module, is under 1 MiB).
export const MaxFileSize = 64 * 1024 * 1024;
const MaxUrlLength = 4096;

// Why a request gets no file: the status and a reason for the log.
class Refusal {
  constructor(status, reason) {
    this.status = status;
    this.reason = reason;
  }
}

function refusalOf(error) {
  if (error instanceof Refusal) {
    return error;
  }
  switch (error && error.code) {
    case 'ENOENT':
    case 'ENOTDIR':
    case 'ELOOP':
    case 'ENAMETOOLONG':
      return new Refusal(404, error.code);
    case 'EACCES':
    case 'EPERM':
      return new Refusal(403, error.code);
    default:
      return new Refusal(500, (error && (error.code || error.message)) || String(error));
  }
}

// The real path of the file a request names, inside root (itself a real path);
// throws a Refusal, or the error of the file system, when it names nothing
// servable there.
export async function resolveRequest(root, pathname) {
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch {
    throw new Refusal(404, 'bad escape');
  }
  if (!decoded.startsWith('/') || decoded.includes('\0') || decoded.includes('\\')) {
    throw new Refusal(404, 'bad path');
  }
  if (decoded.split('/').some((part) => part === '..')) {
    throw new Refusal(404, 'path leads out');
  }
  let path = resolve(root, `.${decoded}`);
  if (path !== root && !path.startsWith(root + sep)) {
    throw new Refusal(404, 'path leads out');
  }
  if ((await fs.stat(path)).isDirectory()) {
    path = join(path, 'index.html');
  }
  const real = await fs.realpath(path);
  if (!real.startsWith(root + sep)) {
    throw new Refusal(404, 'link leads out');
  }
  return real;
}

function encodingsFor(accepted) {
  const names = String(accepted || '')
    .split(',')
    .map((part) => part.trim().split(';'))
    .filter(([, q]) => !q || !/^\s*q\s*=\s*0(\.0*)?\s*$/.test(q))
    .map(([name]) => name.toLowerCase());
  return [...(names.includes('br') ? ['br'] : []), ...(names.includes('gzip') ? ['gzip'] : [])];
}

// The file to send: the precompressed copy the browser takes, else the file.
// A copy is held to the file's own rule (inside root, no link leading out).
// Opened once, so that what is stat'ed is what is sent.
async function openVariant(root, path, accepted) {
  const type = extname(path).toLowerCase();
  if (Compressible.has(type)) {
    for (const encoding of encodingsFor(accepted)) {
      const copy = await fs.realpath(`${path}${encoding === 'br' ? '.br' : '.gz'}`).catch(() => null);
      const handle = copy?.startsWith(root + sep) ? await fs.open(copy, 'r').catch(() => null) : null;
      if (handle) {
        return { handle, encoding };
      }
    }
  }
  return { handle: await fs.open(path, 'r'), encoding: null };
}

function logLine(log, request, status, reason) {
  log(`serve.mjs: ${status} ${request.method} ${String(request.url).slice(0, 200)}: ${reason}`);
}

function entityTag(stats, encoding) {
  return `"${stats.size.toString(16)}-${Math.floor(stats.mtimeMs).toString(16)}${encoding ? `-${encoding}` : ''}"`;
}

// Whether the browser's copy is still the one on disk.
function notModified(request, tag, mtime) {
  const match = request.headers['if-none-match'];
  if (match !== undefined) {
    return match.split(',').some((candidate) => {
      const t = candidate.trim().replace(/^W\//, '');
      return t === '*' || t === tag;
    });
  }
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return Number.isFinite(since) && Math.floor(mtime.getTime() / 1000) * 1000 <= since;
}

export function startServer(siteDir, port, host = '127.0.0.1', { log = (line) => console.error(line), maxFileSize = MaxFileSize } = {}) {
  const root = realpathSync(siteDir);

  function answerText(request, response, status, text, extra = {}) {
    if (response.headersSent) {
      response.destroy();
      return;
    }
    response.writeHead(status, { ...SiteHeaders, ...extra, 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store' });
    response.end(request.method === 'HEAD' ? undefined : `${text}\n`);
  }

  const Texts = { 403: 'Forbidden', 404: 'Not found', 405: 'Method not allowed', 414: 'URI too long', 500: 'Internal server error' };

  async function handle(request, response) {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      answerText(request, response, 405, Texts[405], { Allow: 'GET, HEAD' });
      return;
    }
    if (String(request.url).length > MaxUrlLength) {
      logLine(log, request, 414, 'address too long');
      answerText(request, response, 414, Texts[414]);
      return;
    }
    let handle = null;
    try {
      let pathname;
      try {
        pathname = new URL(request.url, 'http://localhost').pathname;
      } catch {
        throw new Refusal(404, 'bad address');
      }
      const path = await resolveRequest(root, pathname);
      const variant = await openVariant(root, path, request.headers['accept-encoding']);
      handle = variant.handle;
      const stats = await handle.stat();
      if (!stats.isFile()) {
        throw new Refusal(404, 'not a regular file');
      }
      if (stats.size > maxFileSize) {
        throw new Refusal(403, `larger than ${maxFileSize} bytes (${stats.size})`);
      }
      const headers = { ...SiteHeaders };
      const type = extname(path).toLowerCase();
      headers['Content-Type'] = Types[type] || 'application/octet-stream';
      if (variant.encoding) {
        headers['Content-Encoding'] = variant.encoding;
      }
      if (Compressible.has(type)) {
        headers['Vary'] = 'Accept-Encoding';
      }
      headers['Cache-Control'] = cacheControlOf(path);
      const tag = entityTag(stats, variant.encoding);
      headers['ETag'] = tag;
      headers['Last-Modified'] = stats.mtime.toUTCString();
      if (notModified(request, tag, stats.mtime)) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      headers['Content-Length'] = String(stats.size);
      response.writeHead(200, headers);
      if (request.method === 'HEAD' || stats.size === 0) {
        response.end();
        return;
      }
      const stream = handle.createReadStream({ start: 0, end: stats.size - 1 });
      handle = null; // the stream closes it
      await pipeline(stream, response);
    } catch (error) {
      if (response.headersSent) {
        // A client that went away is no failure of the server.
        if (error && error.code !== 'ERR_STREAM_PREMATURE_CLOSE') {
          logLine(log, request, 500, `while sending: ${error.code || error.message}`);
        }
        response.destroy();
        return;
      }
      const refusal = refusalOf(error);
      logLine(log, request, refusal.status, refusal.reason);
      answerText(request, response, refusal.status, Texts[refusal.status]);
    } finally {
      if (handle) {
        await handle.close().catch(() => {});
      }
    }
  }

  const server = createServer((request, response) => {
    handle(request, response).catch((error) => {
      logLine(log, request, 500, error && error.stack ? error.stack : String(error));
      response.destroy();
    });
  });
  server.on('clientError', (error, socket) => {
    if (socket.writable && !socket.writableEnded) {
      socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n');
    } else {
      socket.destroy();
    }
  });
  return new Promise((resolveListening, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      server.on('error', (error) => log(`serve.mjs: ${error.code || error.message}`));
      resolveListening(server);
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [siteDir, portArgument] = process.argv.slice(2);
  if (!siteDir) {
    console.error('usage: node web/serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const port = Number(portArgument || process.env.PORT || 8080);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve.mjs: not a port: ${portArgument || process.env.PORT}`);
    process.exit(2);
  }
  let server;
  try {
    server = await startServer(siteDir, port);
  } catch (error) {
    console.error(`serve.mjs: cannot serve ${siteDir} on 127.0.0.1:${port}: ${error.code || error.message}`);
    process.exit(1);
  }
  const { port: bound } = server.address();
  console.log(`Telvaro web edition: http://127.0.0.1:${bound}/  (Ctrl+C to stop)`);
  for (const signal of ['SIGINT', 'SIGTERM']) {
    process.on(signal, () => {
      server.close(() => process.exit(0));
      server.closeAllConnections();
    });
  }
}
