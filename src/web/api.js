// The module's JavaScript interface (telvaro.d.ts), added to the module object at
// the end of its factory (--post-js). Each call writes its text argument into the
// module's input buffer as UTF-8, calls one exported C function and reads its
// answer from the output buffer: the text, JSON for lists, or an error message.

var telvaroEncoder = new TextEncoder();
var telvaroDecoder = new TextDecoder();

function telvaroPutText(text) {
    if (typeof text != 'string')
        throw new TypeError('a text is expected, not ' + typeof text);
    // At most three bytes of UTF-8 for each UTF-16 unit.
    var room = text.length * 3;
    var at = _telvaro_web_input(room);
    return telvaroEncoder.encodeInto(text, HEAPU8.subarray(at, at + room)).written;
}

// Status 1: the text is the message of a value that cannot be converted; 2 and 3:
// a code or row that names no measure (2) or no unit (3), as JSON.
var telvaroLookupCodes = { 2: 'unknown-measure', 3: 'unknown-unit' };

function telvaroAnswer(status) {
    var at = _telvaro_web_output();
    var text = telvaroDecoder.decode(HEAPU8.subarray(at, at + _telvaro_web_output_size()));
    if (status == 0)
        return text;
    if (!(status in telvaroLookupCodes))
        throw new Error(text);
    var fault = JSON.parse(text);
    var error = new Error(fault.message);
    error.code = telvaroLookupCodes[status];
    error.name = 'LookupError';
    error.measure = fault.measure;
    error.unknown = fault.name;
    throw error;
}

function telvaroIsInt(n) {
    return typeof n == 'number' && Number.isInteger(n) && n >= -2147483648 && n <= 2147483647;
}

// A measure code as the C functions take it; anything else fails with the
// message of an unknown measure.
function telvaroCode(code) {
    if (!telvaroIsInt(code))
        telvaroAnswer(_telvaro_web_unknown_measure(telvaroPutText(String(code))));
    return code;
}

function telvaroRow(code, row) {
    if (!telvaroIsInt(row))
        telvaroAnswer(_telvaro_web_unknown_unit(code, telvaroPutText(String(row))));
    return row;
}

Module['measures'] = function () {
    return JSON.parse(telvaroAnswer(_telvaro_web_measures()));
};

Module['units'] = function (code) {
    return JSON.parse(telvaroAnswer(_telvaro_web_units(telvaroCode(code))));
};

Module['convert'] = function (code, from, to, text) {
    telvaroCode(code);
    telvaroRow(code, from);
    telvaroRow(code, to);
    var length = telvaroPutText(text);
    var answer = telvaroAnswer(_telvaro_web_convert(code, from, to, length));
    var tab = answer.indexOf('\t');
    return tab < 0 ? { general: '', scientific: '' }
                   : { general: answer.slice(0, tab), scientific: answer.slice(tab + 1) };
};

Module['table'] = function (code, from, text) {
    telvaroCode(code);
    telvaroRow(code, from);
    var length = telvaroPutText(text);
    return JSON.parse(telvaroAnswer(_telvaro_web_table(code, from, length)));
};

function telvaroLimit(limit) {
    if (limit === undefined)
        return 0;
    if (!Number.isInteger(limit) || limit < 0)
        throw new RangeError('the limit is a whole number, 0 for no limit');
    return Math.min(limit, 4294967295);
}

Module['find'] = function (query, limit) {
    limit = telvaroLimit(limit);
    var length = telvaroPutText(query);
    return JSON.parse(telvaroAnswer(_telvaro_web_find(length, limit)));
};

Module['findWithValue'] = function (query, limit) {
    limit = telvaroLimit(limit);
    var length = telvaroPutText(query);
    return JSON.parse(telvaroAnswer(_telvaro_web_find_with_value(length, limit)));
};

Module['readValue'] = function (text) {
    var length = telvaroPutText(text);
    return telvaroAnswer(_telvaro_web_read_value(length));
};

Module['partner'] = function (code, row) {
    telvaroCode(code);
    telvaroRow(code, row);
    return Number(telvaroAnswer(_telvaro_web_partner(code, row)));
};

Module['everydayPair'] = function (code) {
    var answer = telvaroAnswer(_telvaro_web_everyday_pair(telvaroCode(code)));
    var tab = answer.indexOf('\t');
    return { from: Number(answer.slice(0, tab)), to: Number(answer.slice(tab + 1)) };
};

Module['groups'] = function () {
    return JSON.parse(telvaroAnswer(_telvaro_web_groups()));
};

Module['defaultFavourites'] = function () {
    return JSON.parse(telvaroAnswer(_telvaro_web_default_favourites()));
};

Module['referenceTables'] = function () {
    return JSON.parse(telvaroAnswer(_telvaro_web_reference_tables()));
};

Module['version'] = function () {
    return telvaroAnswer(_telvaro_web_version());
};
