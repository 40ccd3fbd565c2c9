// The favourites bar's choice, kept in the browser's localStorage as
//   {"version":1,"codes":[3,4,7,12,15]}
// Only measure codes are kept; the names shown come from the measure list, as the
// favourites dialog writes them. Whatever else is found there (another shape, a
// code out of range, too many entries, an oversized text, unreadable storage)
// counts as no choice at all, and the defaults are shown.

export const StorageKey = 'telvaro.favourites';
export const MaxFavourites = 12;
const MaxStoredLength = 512;

// The stored codes, or null when nothing usable is stored.
export function readFavouriteCodes(storage, measureCount) {
  let text;
  try {
    text = storage.getItem(StorageKey);
  } catch {
    return null;
  }
  if (typeof text !== 'string' || text.length > MaxStoredLength) {
    return null;
  }
  let value;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  if (value === null || typeof value !== 'object' || Array.isArray(value) || value.version !== 1) {
    return null;
  }
  const { codes } = value;
  if (!Array.isArray(codes) || codes.length > MaxFavourites) {
    return null;
  }
  for (const code of codes) {
    if (!Number.isInteger(code) || code < 1 || code > measureCount) {
      return null;
    }
  }
  return codes.slice();
}

// Keeps the codes; false when the browser refuses (storage full or disabled).
export function writeFavouriteCodes(storage, codes) {
  try {
    storage.setItem(StorageKey, JSON.stringify({ version: 1, codes: codes.slice(0, MaxFavourites) }));
    return true;
  } catch {
    return false;
  }
}
