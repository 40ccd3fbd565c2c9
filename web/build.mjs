// Assembles the web edition's site: the page's own files, the engine module
// (telvaro.mjs and telvaro.wasm from the folder scripts/build-wasm.sh wrote), the
// program's icon, the help page with the unit glossary of the desktop help, and
// the service worker with the list of every file and a cache name taken from
// their contents. @MEASURE_COUNT@ in the page's texts becomes the number of
// measures the module holds.
//
//   node web/build.mjs MODULE_DIR OUT_DIR     prints OUT_DIR (absolute) at the end
//
// TELVARO_SITE_URL: the address the site is served at, for the OpenSearch
// description, which takes only absolute addresses (default http://127.0.0.1:8080/,
// where scripts/web.sh serves it).

import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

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

async function build(moduleDir, out) {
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

  const site = siteUrlOf(process.env.TELVARO_SITE_URL || DefaultSiteUrl);
  const search = readFileSync(join(web, 'opensearch.xml'), 'utf8');
  writeFileSync(join(out, 'opensearch.xml'), search.replaceAll('@SITE@', site));

  // The cache is named after the contents of every file, so that any change
  // makes a new service worker, which replaces the old cache.
  const files = filesUnder(out).map((path) => relative(out, path).split('\\').join('/'));
  const hash = createHash('sha256');
  for (const file of files) {
    hash.update(file).update('\0').update(readFileSync(join(out, file))).update('\0');
  }
  const name = hash.digest('hex').slice(0, 16);
  const worker = readFileSync(join(web, 'sw.js'), 'utf8')
    .replace('@BUILD@', name)
    .replace('@FILES@', JSON.stringify(['./', ...files]));
  writeFileSync(join(out, 'sw.js'), worker);
  return out;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [moduleDir, out] = process.argv.slice(2);
  if (!moduleDir || !out) {
    fail('usage: node web/build.mjs MODULE_DIR OUT_DIR');
  }
  console.log(await build(resolve(moduleDir), resolve(out)));
}
