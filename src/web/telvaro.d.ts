// The WebAssembly core of Telvaro: the catalogue, the engine and the unit finder,
// giving the same texts as telvaro-cli.
//
//   import createTelvaro from './telvaro.mjs';
//   const t = await createTelvaro();
//   t.convert(2, 0, 5, '3');   // { general: '9.917355', scientific: '9.9174E+000' }
//
// Measure codes are 1..measures().length, rows 0-based. A value that cannot be
// converted throws an Error whose message is the one telvaro-cli reports for it
// (without "telvaro-cli: "). A code or row that names no measure or unit throws a
// LookupError: its code says which, its message says so in the page's Korean.

export interface LookupError extends Error {
    name: 'LookupError';
    code: 'unknown-measure' | 'unknown-unit';
    unknown: string; // the code or row as given
    measure: number; // the measure of an unknown unit, 0 for an unknown measure
}

export type ConversionKind = 'linear' | 'temperature' | 'vacuum';

export interface Measure {
    code: number;
    caption: string;
    listName: string;
    group: number; // 1..5
    kind: ConversionKind;
    rows: number; // number of units
}

export interface Unit {
    row: number;
    label: string;
    factor: string; // as `telvaro-cli units` prints it: "-" for temperature,
                    // the standard atmosphere in the unit for vacuum pressure
}

export interface Displays {
    general: string;    // "%1.7g"-like, e.g. "9.917355"
    scientific: string; // e.g. "9.9174E+000"
}

export interface Match {
    code: number;
    caption: string;
    row: number;    // -1 for a measure
    label: string;  // '' for a measure
    row2: number;   // the target row of a pair ("평 m2"), else -1
    label2: string; // '' unless a pair
}

export interface FoundWithValue {
    matches: Match[]; // as find() gives them
    value: string;
}

export interface TableRow {
    row: number;
    label: string;
    general: string;    // '' where the value cannot be converted to this unit
    scientific: string;
    error: string;      // '' or the message (e.g. "Floating point overflow.")
}

export interface MeasureGroup {
    number: number; // 1..5, top to bottom
    caption: string;
    codes: number[]; // in the measure panel's reading order
}

export interface Favourite {
    name: string;
    code: number;
}

export interface ReferenceTable {
    title: string;
    rows: [string, string][]; // row 0 the heading, with its leading blanks
}

export interface Telvaro {
    measures(): Measure[];
    units(code: number): Unit[];
    // `text` as typed, "." as decimal point; '' gives two empty displays.
    convert(code: number, from: number, to: number, text: string): Displays;
    // At most `limit` matches unless 0 (the default), best first.
    find(query: string, limit?: number): Match[];
    // The same matches and the value the query carried: the number typed before
    // the names, as convert() reads it ("25" of "25평" and of "25 평 m2", "1000" of
    // "1,000 kg", "2" of "두 근"); '' when the query carried none.
    findWithValue(query: string, limit?: number): FoundWithValue;
    // The text read as the finder reads a value before a name ("1,000" -> "1000"),
    // for convert() and table(); '' when it reads none that is all of the text.
    readValue(text: string): string;
    // The value in every unit of the measure; [] for ''. Throws as convert()
    // for a value that cannot be read.
    table(code: number, from: number, text: string): TableRow[];
    // The row the target takes when `row` becomes the source: the measure's usual
    // partner (평 → m², 돈 → g, ℉ → ℃, psi → kPa, mile → km), or its second
    // choice when `row` is the partner itself (m² → 평).
    partner(code: number, row: number): number;
    // The rows a measure opens on: the conversion most of its users make
    // (길이 m → ft, 면적 평 → m², 온도 ℃ → ℉).
    everydayPair(code: number): { from: number; to: number };
    groups(): MeasureGroup[];
    defaultFavourites(): Favourite[];
    referenceTables(): { constants: ReferenceTable; prefixes: ReferenceTable };
    version(): string; // e.g. "1.20"
}

export default function createTelvaro(options?: object): Promise<Telvaro>;
