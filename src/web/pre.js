// Runs first inside the module's factory (--pre-js). Under node the loader would
// fetch telvaro.wasm by its file: URL, which node's fetch cannot read: the bytes
// are read from beside this module instead.
if (typeof __dirname == 'string' && !Module['wasmBinary']) {
    Module['wasmBinary'] = require('fs').readFileSync(require('path').join(__dirname, 'telvaro.wasm'));
}
