// Put before the module's loader (--extern-pre-js). Debian's emscripten 3.1.6
// writes ES modules for browsers only: under node its loader still calls require()
// and reads __dirname, which an ES module does not have. Under node both are
// made here from the module's own URL; a browser skips this.
var require, __dirname;
if (typeof process == 'object' && typeof process.versions == 'object' &&
    typeof process.versions.node == 'string') {
    const { createRequire } = await import('module');
    require = createRequire(import.meta.url);
    __dirname = require('path').dirname(require('url').fileURLToPath(import.meta.url));
}
