// The page's address: every conversion has one, so that a reload, the back and
// forward buttons and a link sent to someone bring it back, offline too.
//
//   #measure=면적&from=평&to=m²&value=25     a conversion
//   ?q=25평 m2                               the finder's reading of any text, as
//                                            the address bar sends it (opensearch.xml)
//
// A measure goes by its caption and a unit by its label: names a reader of the
// link understands and that a new row in a unit table leaves as they are, where
// row numbers would move. The value is the text typed, unread. The conversion
// sits in the fragment, which no request carries: what the user converts stays on
// the device, in the server's logs too; a link written with "?" instead of "#" is
// read as well. Typing replaces the current entry of the history; a new measure
// or unit makes a new entry.
//
// The page hands this module what it shows and what to show; the names are
// looked up as they are written, the finder reads ?q=, the engine converts.

export const Keys = Object.freeze({ measure: 'measure', from: 'from', to: 'to', value: 'value', query: 'q' });

// Browsers refuse a page that rewrites its address too often (Safari: 100 times in
// 30 seconds). Each change is written at once while the page has written fewer
// than WriteBudget addresses in the last BudgetWindow; past that, typing is written
// once every LateReplace, the last value always.
const WriteBudget = 60;
const BudgetWindow = 30_000; // ms
const LateReplace = 1000; // ms
const UnitRunPause = 1500; // ms

export const TitleEnd = ' · Telvaro';

// "#measure=…&from=…&to=…&value=…" of a conversion named by its texts.
export function addressOf({ measure, from, to, value }) {
  const params = new URLSearchParams();
  params.set(Keys.measure, measure);
  params.set(Keys.from, from);
  params.set(Keys.to, to);
  params.set(Keys.value, value);
  return `#${params}`;
}

function conversionIn(params) {
  if (!params.has(Keys.measure)) {
    return null;
  }
  return {
    measure: params.get(Keys.measure),
    from: params.get(Keys.from),
    to: params.get(Keys.to),
    value: params.get(Keys.value),
  };
}

// What an address ({search, hash}, as location has them) asks for: {query} for
// ?q=, {measure, from, to, value} with null for each part it does not name, or
// null when it names no measure.
export function readAddress({ search, hash }) {
  const query = new URLSearchParams(search);
  if (query.has(Keys.query)) {
    return { query: query.get(Keys.query) };
  }
  return conversionIn(new URLSearchParams(hash.replace(/^#/, ''))) ?? conversionIn(query);
}

// "25 평 = 82.64463 m²" of a conversion with a result, else null.
export function conversionText({ value, from, to, general }) {
  const typed = value.trim();
  return typed !== '' && general !== '' ? `${typed} ${from} = ${general} ${to}` : null;
}

// The page's side:
//   telvaro          the engine module
//   measures         Map code → measure
//   showDefault()    the page as it opens without an address
//   show(code, from, to, value)   a measure, two rows and a value, converted
//   applyQuery(text) the finder's first match of the text chosen, or the finder
//                    shown with the text when nothing matches
export function createAddress({ telvaro, measures, showDefault, show, applyQuery }) {
  let started = false;
  let restoring = false; // while the address is being shown: nothing new in the history
  let current = null; // the conversion shown, as remember() was last told
  let pending = null; // a fragment waiting to replace the current one
  let timer = 0;
  let writes = []; // the times of the recent writes
  let pushedInThisTask = false;
  // 'from' or 'to' while the current entry was made by a change of that unit
  // alone and nothing else changed since: moving on through one list within
  // UnitRunPause of the last move (the arrow keys in a unit list) stays in that
  // entry; a unit picked after a pause makes its own.
  let unitRun = null;
  let unitRunAt = -Infinity;

  function measureNamed(name) {
    if (name === null) {
      return null;
    }
    for (const measure of measures.values()) {
      if (measure.caption === name || measure.listName === name) {
        return measure.code;
      }
    }
    // The measure's code, as telvaro-cli takes it.
    return /^[1-9][0-9]?$/.test(name) && measures.has(Number(name)) ? Number(name) : null;
  }

  function rowNamed(code, label) {
    return label === null ? -1 : telvaro.units(code).findIndex((unit) => unit.label === label);
  }

  function recentWrites() {
    const now = performance.now();
    writes = writes.filter((time) => now - time < BudgetWindow);
    return writes.length;
  }

  // The address the page writes: its own path and the fragment, no query.
  function write(method, fragment) {
    recentWrites();
    writes.push(performance.now());
    try {
      history[method](null, '', `${location.pathname}${fragment}`);
    } catch {
      // A browser that refuses (too many calls) keeps the older address; the
      // conversion on the page stays as it is.
    }
  }

  function flush() {
    clearTimeout(timer);
    timer = 0;
    if (pending !== null) {
      const fragment = pending;
      pending = null;
      write('replaceState', fragment);
    }
  }

  function replace(fragment) {
    pending = fragment;
    if (recentWrites() < WriteBudget) {
      flush();
    } else if (timer === 0) {
      timer = setTimeout(flush, LateReplace);
    }
  }

  // Shows the conversion an address names. A measure it does not name leaves the
  // page as it is; a unit it does not name (a link older than a renamed row) is
  // the partner of the other, or the measure's everyday pair when neither is named.
  function showAddress(asked) {
    if (asked === null) {
      return false;
    }
    if ('query' in asked) {
      applyQuery(asked.query);
      return true;
    }
    const code = measureNamed(asked.measure);
    if (code === null) {
      return false;
    }
    let from = rowNamed(code, asked.from);
    let to = rowNamed(code, asked.to);
    if (from < 0 && to < 0) {
      ({ from, to } = telvaro.everydayPair(code));
    } else if (from < 0) {
      from = telvaro.partner(code, to);
    } else if (to < 0) {
      to = telvaro.partner(code, from);
    }
    show(code, from, to, asked.value === null ? '1' : asked.value);
    return true;
  }

  function restore() {
    restoring = true;
    try {
      if (!showAddress(readAddress(location))) {
        showDefault();
      }
    } finally {
      restoring = false;
    }
  }

  window.addEventListener('popstate', () => {
    unitRun = null;
    clearTimeout(timer);
    timer = 0;
    pending = null;
    restore();
  });
  // A page put away keeps the last value typed in its address.
  window.addEventListener('pagehide', flush);

  return {
    // Shows what the page's address names, else the page as it opens, and from
    // then on keeps the address current.
    start() {
      const asked = readAddress(location);
      restoring = true;
      try {
        showDefault();
        showAddress(asked);
      } finally {
        restoring = false;
        started = true;
      }
      flush();
    },

    // After each conversion: the title and the address of what the page shows.
    // {code, from, to, value, general}: rows, the value typed and its result ('' if none).
    remember({ code, from, to, value, general }) {
      const measure = measures.get(code);
      const units = telvaro.units(code);
      if (!measure || !units[from] || !units[to]) {
        return;
      }
      current = { measure: measure.caption, from: units[from].label, to: units[to].label, value, general };
      const text = conversionText(current);
      document.title = text === null ? `${measure.caption}${TitleEnd} 단위 환산` : `${text}${TitleEnd}`;
      const fragment = addressOf(current);
      // The fragment of the current entry; an address with a query is rewritten.
      const shown = pending ?? (location.search === '' ? location.hash : null);
      if (fragment === shown) {
        return;
      }
      if (!started || restoring) {
        unitRun = null;
        replace(fragment);
        return;
      }
      if (pushedInThisTask) {
        // One command in several steps (the finder's choice: a measure, then its
        // units and value) makes one entry.
        write('replaceState', fragment);
        return;
      }
      const before = shown === null ? null : readAddress({ search: '', hash: shown });
      const changed =
        before === null || before.measure !== current.measure
          ? ['measure']
          : ['from', 'to', 'value'].filter((part) => before[part] !== current[part]);
      if (!changed.includes('measure') && !changed.includes('from') && !changed.includes('to')) {
        unitRun = null;
        replace(fragment);
        return;
      }
      const alone = changed.length === 1 && (changed[0] === 'from' || changed[0] === 'to') ? changed[0] : null;
      const now = performance.now();
      if (alone !== null && alone === unitRun && now - unitRunAt < UnitRunPause) {
        unitRunAt = now;
        replace(fragment);
        return;
      }
      // The entry left keeps its last value, then the new one starts.
      flush();
      write('pushState', fragment);
      unitRun = alone;
      unitRunAt = now;
      pushedInThisTask = true;
      queueMicrotask(() => {
        pushedInThisTask = false;
      });
    },

    // The full address of what the page shows, and its text ("25 평 = 82.64463 m²").
    link() {
      flush();
      return current === null ? location.href : new URL(`${location.pathname}${addressOf(current)}`, location.href).href;
    },
    text() {
      return current === null ? '' : conversionText(current) ?? current.measure;
    },
  };
}

// The share commands: "링크 복사" copies the address of the conversion shown;
// "공유..." hands its text and address to the system's share sheet, and is put
// beside it only where the browser has one.
export function installShare({ address, copyButton, status }) {
  copyButton.addEventListener('click', async () => {
    const link = address.link();
    try {
      await navigator.clipboard.writeText(link);
      status.textContent = '이 환산의 링크를 복사했습니다.';
    } catch {
      status.textContent = '링크를 복사하지 못했습니다. 주소 표시줄의 주소를 복사하세요.';
    }
  });
  if (typeof navigator.share !== 'function') {
    return;
  }
  const shareButton = document.createElement('button');
  shareButton.type = 'button';
  shareButton.id = 'ShareLink';
  shareButton.textContent = '공유...';
  copyButton.after(shareButton);
  shareButton.addEventListener('click', async () => {
    const data = { title: 'Telvaro', text: address.text(), url: address.link() };
    if (typeof navigator.canShare === 'function' && !navigator.canShare(data)) {
      status.textContent = '이 브라우저는 이 링크를 공유하지 못합니다. 링크 복사를 쓰세요.';
      return;
    }
    try {
      await navigator.share(data);
      status.textContent = '';
    } catch (error) {
      // The user closing the share sheet is no failure.
      if (error?.name !== 'AbortError') {
        status.textContent = '공유하지 못했습니다. 링크 복사를 쓰세요.';
      }
    }
  });
}
