// Assembles the web edition's site: the page's own files, the engine module
// (telvaro.mjs and telvaro.wasm from the folder scripts/build-wasm.sh wrote), the
// program's icon, the help page with the unit glossary of the desktop help, and
// the service worker with the list of every file and a build name taken from
// their contents. @MEASURE_COUNT@ in the page's texts becomes the number of
// measures the module holds.
//
// Every file but those whose address others keep (the pages, the manifest, the
// service worker, an .xml description) gets its contents' hash in its name
// (app.js -> app.0123456789ab.js), and every reference to it in the site's text
// files follows; so a browser may keep such a file for good, and one build's files
// never mix with another's. Each text file gets its precompressed copies beside
// it (NAME.br, NAME.gz), made once here, for servers that send them as they are.
// Whatever is put into the site folder is hashed, compressed and listed: a new
// file of the page needs only its entry in PageFiles.
//
//   node web/build.mjs MODULE_DIR OUT_DIR     prints OUT_DIR (absolute) at the end
//
// TELVARO_SITE_URL: the address the site is served at, for the OpenSearch
// description, which takes only absolute addresses (default http://127.0.0.1:8080/,
// where scripts/web.sh serves it).

import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, relative, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { brotliCompress, constants as zlib } from 'node:zlib';
import { Compressible, HashedName, SiteHeaders, cacheControlOf } from './serve.mjs';

const web = dirname(fileURLToPath(import.meta.url));
const repo = resolve(web, '..');

const PageFiles = ['index.html', 'app.js', 'favourites.js', 'address.js', 'style.css', 'manifest.webmanifest', 'opensearch.xml'];
const IconFiles = ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
const ModuleFiles = ['telvaro.mjs', 'telvaro.wasm'];
// The page's texts that may name the number of measures.
const CountedFiles = ['index.html', 'manifest.webmanifest', 'help.html'];

function fail(message) {
  console.error(`build.mjs: ${message}`);
  process.exit(1);
}

// The glossary of the desktop help (its introduction and its table), for the
// web help page: the same facts in one place.
export function glossaryOf(desktopHelp) {
  const start = desktopHelp.indexOf('<h2><a name="glossary">');
  if (start < 0) {
    fail('the desktop help has no glossary');
  }
  const headingEnd = desktopHelp.indexOf('</h2>', start) + '</h2>'.length;
  const tableEnd = desktopHelp.indexOf('</table>', headingEnd);
  if (headingEnd < start || tableEnd < 0) {
    fail('the glossary of the desktop help has no table');
  }
  let body = desktopHelp.slice(headingEnd, tableEnd + '</table>'.length).trim();
  body = body
    .replace(/<table[^>]*>/, '<div class="table-wrap" tabindex="0" role="region" aria-labelledby="glossary">\n<table>')
    .replace(/<\/table>$/, '</table>\n</div>')
    .replace(/<th>/g, '<th scope="col">');
  return `<h2 id="glossary">단위 풀이</h2>\n${body}\n`;
}

export const DefaultSiteUrl = 'http://127.0.0.1:8080/';

// The site's address as the OpenSearch description writes it: http or https, a
// folder (ending in "/"), no query, no fragment, escaped for XML.
export function siteUrlOf(text) {
  let url;
  try {
    url = new URL(text);
  } catch {
    fail(`TELVARO_SITE_URL is no address: ${text}`);
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') {
    fail(`TELVARO_SITE_URL is neither http nor https: ${text}`);
  }
  if (url.search !== '' || url.hash !== '' || url.username !== '' || url.password !== '') {
    fail(`TELVARO_SITE_URL names a folder, with no query, fragment or password: ${text}`);
  }
  if (!url.pathname.endsWith('/')) {
    url.pathname += '/';
  }
  return url.href.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function filesUnder(folder) {
  const found = [];
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) {
      found.push(...filesUnder(path));
    } else {
      found.push(path);
    }
  }
  return found;
}

// The number of measures of the module's catalogue.
async function measureCountOf(moduleDir) {
  const { default: createTelvaro } = await import(pathToFileURL(join(moduleDir, 'telvaro.mjs')));
  return (await createTelvaro()).measures().length;
}

function withCount(file, text, count) {
  return CountedFiles.includes(file) ? text.replaceAll('@MEASURE_COUNT@', String(count)) : text;
}

// Files whose address stays: pages one links to, the manifest, the service
// worker, descriptions other programs fetch by name.
const KeptNames = new Set(['.html', '.webmanifest', '.xml']);
const TextTypes = new Set([...Compressible].filter((type) => type !== '.wasm'));

const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// A reference to the site's file `path` in a text: the path in quotes, parentheses
// or after "./", as a page, a script, a style sheet or a manifest writes it.
function referenceTo(path) {
  return new RegExp(`(?<=["'(]|["'(]\\./)${escapeRegExp(path)}(?=["')?#])`, 'g');
}

export function hashedName(path, contents) {
  const hash = createHash('sha256').update(contents).digest('hex').slice(0, 12);
  const type = extname(path);
  return `${path.slice(0, path.length - type.length)}.${hash}${type}`;
}

// Renames every file that may be hashed to its hashed name and rewrites the
// references to it, a file after those it refers to (the module's loader after
// the module, the page's script after the loader). Returns the new list of files.
function hashNames(out, files) {
  const hashable = new Set(files.filter((file) => !KeptNames.has(extname(file))));
  const renamed = new Map();
  const isText = (file) => TextTypes.has(extname(file));
  const refersTo = (text, file) => referenceTo(file).test(text);
  const rewrite = (file) => {
    let text = readFileSync(join(out, file), 'utf8');
    for (const [from, to] of renamed) {
      text = text.replace(referenceTo(from), to);
    }
    writeFileSync(join(out, file), text);
  };
  let pending = [...hashable];
  while (pending.length > 0) {
    const ready = pending.filter(
      (file) => !isText(file) || !pending.some((other) => other !== file && refersTo(readFileSync(join(out, file), 'utf8'), other)),
    );
    if (ready.length === 0) {
      fail(`these files refer to each other, so none can be named after its contents: ${pending.join(', ')}`);
    }
    for (const file of ready) {
      if (isText(file)) {
        rewrite(file);
      }
      const name = hashedName(file, readFileSync(join(out, file)));
      if (!HashedName.test(name)) {
        fail(`${name} is not a name the server knows as hashed`);
      }
      renameSync(join(out, file), join(out, name));
      renamed.set(file, name);
    }
    pending = pending.filter((file) => !renamed.has(file));
  }
  for (const file of files.filter((f) => !hashable.has(f) && isText(f))) {
    rewrite(file);
  }
  return files.map((file) => renamed.get(file) || file);
}

const brotli = promisify(brotliCompress);

// The gzip copy by Debian's zopfli, which packs the same format 7 % tighter than
// zlib's level 9 (the module: 144 kB instead of 156 kB): what servers without
// brotli, nginx among them (docs/deploy.md), send.
function gzipped(path) {
  return new Promise((done, failed) =>
    execFile('zopfli', ['-c', path], { encoding: 'buffer', maxBuffer: 1 << 30 }, (error, stdout) => {
      if (error?.code === 'ENOENT') {
        fail('zopfli is missing: run scripts/install-deps.sh --web');
      }
      return error ? failed(error) : done(stdout);
    }),
  );
}

// NAME.br and NAME.gz beside each file a server may send compressed, where
// smaller than the file.
async function precompress(out, files) {
  await Promise.all(
    files
      .filter((file) => Compressible.has(extname(file)))
      .map(async (file) => {
        const contents = readFileSync(join(out, file));
        const [br, gz] = await Promise.all([
          brotli(contents, {
            params: { [zlib.BROTLI_PARAM_QUALITY]: 11, [zlib.BROTLI_PARAM_SIZE_HINT]: contents.length },
          }),
          gzipped(join(out, file)),
        ]);
        for (const [suffix, body] of [
          ['.br', br],
          ['.gz', gz],
        ]) {
          if (body.length < contents.length) {
            writeFileSync(join(out, file + suffix), body);
          }
        }
      }),
  );
}

export async function build(moduleDir, out) {
  for (const file of ModuleFiles) {
    try {
      statSync(join(moduleDir, file));
    } catch {
      fail(`${join(moduleDir, file)} is missing: build the module with scripts/build-wasm.sh`);
    }
  }
  const count = await measureCountOf(moduleDir);
  rmSync(out, { recursive: true, force: true });
  mkdirSync(join(out, 'icons'), { recursive: true });

  for (const file of PageFiles) {
    if (CountedFiles.includes(file)) {
      writeFileSync(join(out, file), withCount(file, readFileSync(join(web, file), 'utf8'), count));
    } else {
      copyFileSync(join(web, file), join(out, file));
    }
  }
  for (const file of IconFiles) {
    copyFileSync(join(web, 'icons', file), join(out, 'icons', file));
  }
  copyFileSync(join(repo, 'resources', 'telvaro.svg'), join(out, 'icons', 'icon.svg'));
  for (const file of ModuleFiles) {
    copyFileSync(join(moduleDir, file), join(out, file));
  }

  const help = readFileSync(join(web, 'help.html'), 'utf8');
  const glossary = glossaryOf(readFileSync(join(repo, 'resources', 'telvaro.hlp.in'), 'utf8'));
  if (!help.includes('<!-- glossary -->')) {
    fail('help.html has no place for the glossary');
  }
  writeFileSync(join(out, 'help.html'), withCount('help.html', help.replace('<!-- glossary -->', glossary), count));

  const sources = filesUnder(out).map((path) => relative(out, path).split('\\').join('/'));
  const files = hashNames(out, sources);
  // The description names the icon by its absolute address, which only now has
  // the icon's built name.
  const site = siteUrlOf(process.env.TELVARO_SITE_URL || DefaultSiteUrl);
  const search = readFileSync(join(web, 'opensearch.xml'), 'utf8');
  const icon = files[sources.indexOf('icons/icon-192.png')];
  writeFileSync(
    join(out, 'opensearch.xml'),
    search.replaceAll('@SITE@icons/icon-192.png', site + icon).replaceAll('@SITE@', site),
  );
  // The build is named after the contents of every file, so that any change
  // makes a new service worker, which installs the new files beside the old.
  const hash = createHash('sha256');
  for (const file of files) {
    hash.update(file).update('\0').update(readFileSync(join(out, file))).update('\0');
  }
  const name = hash.digest('hex').slice(0, 16);
  const worker = readFileSync(join(web, 'sw.js'), 'utf8')
    .replace('@BUILD@', name)
    .replace('@HASHED_NAME@', () => HashedName.source)
    .replace('@FILES@', JSON.stringify(['./', ...files]));
  writeFileSync(join(out, 'sw.js'), worker);
  await precompress(out, [...files, 'sw.js']);
  writeFileSync(join(out, '_headers'), headersFile([...files, 'sw.js']));
  return out;
}

// The files the service worker of a built site keeps, as the build listed them
// ("./", the page's folder, first).
export function keptFiles(siteDir) {
  const worker = readFileSync(join(siteDir, 'sw.js'), 'utf8');
  return JSON.parse(worker.match(/const Files = (\[.*\]);/)[1]);
}

// The headers for hosts that read them from a file _headers in the site (one
// path, then its headers indented below it): the policy and the caching that
// serve.mjs and web/nginx/telvaro.conf give.
function headersFile(files) {
  const lines = ['/*', ...Object.entries(SiteHeaders).map(([name, value]) => `  ${name}: ${value}`)];
  for (const file of ['', ...files]) {
    lines.push(`/${file}`, `  Cache-Control: ${cacheControlOf(file)}`);
  }
  return `${lines.join('\n')}\n`;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [moduleDir, out] = process.argv.slice(2);
  if (!moduleDir || !out) {
    fail('usage: node web/build.mjs MODULE_DIR OUT_DIR');
  }
  console.log(await build(resolve(moduleDir), resolve(out)));
}
