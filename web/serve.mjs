// A small static server for the built site, on the loopback interface only.
//
//   node web/serve.mjs SITE_DIR [PORT]        (PORT, else the PORT variable, else 8080)
//
// Serves regular files inside SITE_DIR, nothing outside it (no "..", no link
// leading out), with their MIME types, the page's Content-Security-Policy and,
// where the browser takes it, brotli or gzip compression.

import { createServer } from 'node:http';
import { readFileSync, realpathSync, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync, constants as zlib } from 'node:zlib';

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
const Compressible = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.webmanifest', '.json', '.svg', '.txt', '.xml']);

// The real path of the file a request names, or null when it names nothing
// servable inside root (which is itself a real path).
export function resolveRequest(root, pathname) {
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch {
    return null;
  }
  if (!decoded.startsWith('/') || decoded.includes('\0') || decoded.includes('\\')) {
    return null;
  }
  if (decoded.split('/').some((part) => part === '..')) {
    return null;
  }
  let path = resolve(root, `.${decoded}`);
  if (path !== root && !path.startsWith(root + sep)) {
    return null;
  }
  try {
    if (statSync(path).isDirectory()) {
      path = join(path, 'index.html');
    }
    const real = realpathSync(path);
    if (!real.startsWith(root + sep) || !statSync(real).isFile()) {
      return null;
    }
    return real;
  } catch {
    return null;
  }
}

function encodingFor(accepted) {
  const names = String(accepted || '')
    .split(',')
    .map((part) => part.trim().split(';')[0].toLowerCase());
  return names.includes('br') ? 'br' : names.includes('gzip') ? 'gzip' : null;
}

export function startServer(siteDir, port, host = '127.0.0.1') {
  const root = realpathSync(siteDir);
  const compressed = new Map(); // path + encoding -> {mtime, body}

  const server = createServer((request, response) => {
    const headers = {
      'Content-Security-Policy': ContentSecurityPolicy,
      'X-Content-Type-Options': 'nosniff',
      'Referrer-Policy': 'no-referrer',
      'Cross-Origin-Opener-Policy': 'same-origin',
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { ...headers, Allow: 'GET, HEAD', 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('Method not allowed\n');
      return;
    }
    let pathname;
    try {
      pathname = new URL(request.url, 'http://localhost').pathname;
    } catch {
      pathname = null;
    }
    const path = pathname === null ? null : resolveRequest(root, pathname);
    if (path === null) {
      response.writeHead(404, { ...headers, 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('Not found\n');
      return;
    }
    const type = extname(path).toLowerCase();
    let body = readFileSync(path);
    const encoding = Compressible.has(type) ? encodingFor(request.headers['accept-encoding']) : null;
    if (encoding) {
      const key = `${path}\0${encoding}`;
      const mtime = statSync(path).mtimeMs;
      let entry = compressed.get(key);
      if (!entry || entry.mtime !== mtime) {
        entry = {
          mtime,
          body:
            encoding === 'br'
              ? brotliCompressSync(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11 } })
              : gzipSync(body, { level: 9 }),
        };
        compressed.set(key, entry);
      }
      body = entry.body;
      headers['Content-Encoding'] = encoding;
    }
    headers['Content-Type'] = Types[type] || 'application/octet-stream';
    headers['Content-Length'] = String(body.length);
    headers['Vary'] = 'Accept-Encoding';
    // The service worker keeps the files; the browser asks again each time.
    headers['Cache-Control'] = 'no-cache';
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolveListening, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolveListening(server));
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
