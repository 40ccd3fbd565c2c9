import { mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request as httpRequest } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync } from 'node:zlib';
import { expect, test } from '@playwright/test';
import { ContentSecurityPolicy, startServer } from '../serve.mjs';

// A request with its path exactly as written, which URL parsers would tidy.
function raw(port, path, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = httpRequest({ host: '127.0.0.1', port, path, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

const portOf = (baseURL) => Number(new URL(baseURL).port);

test('types, the security policy and compression of what the site serves', async ({ baseURL }) => {
  const port = portOf(baseURL);
  for (const [path, type] of [
    ['/', 'text/html; charset=utf-8'],
    ['/help.html', 'text/html; charset=utf-8'],
    ['/app.js', 'text/javascript; charset=utf-8'],
    ['/telvaro.mjs', 'text/javascript; charset=utf-8'],
    ['/telvaro.wasm', 'application/wasm'],
    ['/style.css', 'text/css; charset=utf-8'],
    ['/manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
    ['/sw.js', 'text/javascript; charset=utf-8'],
    ['/icons/icon-192.png', 'image/png'],
    ['/icons/icon.svg', 'image/svg+xml'],
  ]) {
    const response = await raw(port, path);
    expect(response.status, path).toBe(200);
    expect(response.headers['content-type'], path).toBe(type);
    expect(response.headers['x-content-type-options'], path).toBe('nosniff');
    expect(response.headers['content-security-policy'], path).toBe(ContentSecurityPolicy);
  }
  expect(ContentSecurityPolicy).not.toMatch(/'unsafe-inline'|'unsafe-eval'|\*/);
  expect(ContentSecurityPolicy).toContain("script-src 'self' 'wasm-unsafe-eval'");

  const plain = await raw(port, '/telvaro.wasm');
  const compressed = await raw(port, '/telvaro.wasm', { headers: { 'Accept-Encoding': 'gzip, br' } });
  expect(compressed.headers['content-encoding']).toBe('br');
  expect(brotliDecompressSync(compressed.body).equals(plain.body)).toBe(true);
  expect(compressed.body.length).toBeLessThan(plain.body.length);
});

test('each page carries the same policy in a meta element, without inline code', async ({ baseURL }) => {
  const port = portOf(baseURL);
  for (const path of ['/', '/help.html']) {
    const html = (await raw(port, path)).body.toString('utf8');
    const meta = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
    expect(meta, path).not.toBeNull();
    expect(meta[1], path).not.toMatch(/'unsafe-inline'|'unsafe-eval'/);
    expect(html, path).not.toMatch(/<script(?![^>]*\bsrc=)[^>]*>/);
    expect(html, path).not.toMatch(/\son[a-z]+=|style=/);
  }
});

test('nothing outside the site is served, however the path is spelt', async ({ baseURL }) => {
  const port = portOf(baseURL);
  for (const path of [
    '/../package.json',
    '/..%2fpackage.json',
    '/%2e%2e/%2e%2e/etc/passwd',
    '/icons/..%2f..%2fserve.mjs',
    '/icons/%2e%2e%2f%2e%2e%2fpackage.json',
    '/..\\package.json',
    '/%5c..%5cpackage.json',
    '/index.html%00.png',
    '/%ff',
    '//etc/passwd',
    '/nothing-here.html',
  ]) {
    const response = await raw(port, path);
    expect(response.status, path).toBe(404);
  }
  expect((await raw(port, '/', { method: 'POST' })).status).toBe(405);
  expect((await raw(port, '/', { method: 'HEAD' })).status).toBe(200);
});

test('a link inside the site leading out of it is not followed; the server listens on loopback', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'telvaro-site-'));
  const outside = mkdtempSync(join(tmpdir(), 'telvaro-outside-'));
  try {
    writeFileSync(join(folder, 'index.html'), '<!DOCTYPE html><title>x</title>');
    writeFileSync(join(outside, 'secret.txt'), 'secret');
    symlinkSync(join(outside, 'secret.txt'), join(folder, 'secret.txt'));
    symlinkSync(outside, join(folder, 'out'));
    const server = await startServer(folder, 0);
    try {
      const { address, port } = server.address();
      expect(address).toBe('127.0.0.1');
      expect((await raw(port, '/')).status).toBe(200);
      expect((await raw(port, '/secret.txt')).status).toBe(404);
      expect((await raw(port, '/out/secret.txt')).status).toBe(404);
    } finally {
      server.close();
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
    rmSync(outside, { recursive: true, force: true });
  }
});
