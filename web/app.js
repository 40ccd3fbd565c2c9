// The page of Telvaro's web edition. Every number, match and message comes from
// the engine module; this file only puts them on the page. Text from anywhere
// (the engine, a query, storage) goes in through textContent or value, never as
// markup.

import createTelvaro from './telvaro.mjs';
import { MaxFavourites, readFavouriteCodes, writeFavouriteCodes } from './favourites.js';
import { createAddress, installShare } from './address.js';

const $ = (id) => document.getElementById(id);

const Edit1 = $('Edit1');
const Edit2 = $('Edit2');
const Edit3 = $('Edit3');
const ListBox1 = $('ListBox1');
const ListBox2 = $('ListBox2');
const Label3 = $('Label3');
const Message = $('Message');
const CopyStatus = $('CopyStatus');

const FinderMatches = 100;
// From this width on the unit lists show as lists with many rows, as in the
// desktop window; narrower, each is a drop-down that a phone shows as a picker.
const WideLists = window.matchMedia('(min-width: 760px)');
const ListRows = 14;

let telvaro = null;
let measures = new Map(); // code -> {code, caption, listName, group, kind, rows}
let measureList = []; // the measure list in its order, as the favourites dialog shows it
let CurMeasure = 1;
let address = null; // the page's address and title (address.js), once the engine is there

function make(tag, className, text) {
  const node = document.createElement(tag);
  if (className) {
    node.className = className;
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  return node;
}

function messageOf(error) {
  return error instanceof Error ? error.message : String(error);
}

// A text with what the user typed inside it: that part isolated in a <bdi>, so
// that its own direction (a right-to-left mark, an override) stays inside it.
function showWithUserText(node, text, typed) {
  const at = typed === '' ? -1 : text.indexOf(typed);
  if (at < 0) {
    node.textContent = text;
    return;
  }
  node.replaceChildren(text.slice(0, at), make('bdi', '', typed), text.slice(at + typed.length));
}

// A call of the engine on the value field's text; a text the engine refuses
// goes again as the finder reads a value ("1,000"), when it reads one. The
// engine's own message stays for a text that neither reads.
function withValue(call) {
  try {
    return call(Edit1.value);
  } catch (error) {
    const read = telvaro.readValue(Edit1.value);
    if (read === '' || read === Edit1.value) {
      throw error;
    }
    try {
      return call(read);
    } catch {
      throw error;
    }
  }
}

function showValueError(error) {
  showResult('', '');
  clearTimeout(resultTimer);
  ResultStatus.textContent = '';
  showWithUserText(Message, messageOf(error), Edit1.value);
  Edit1.setAttribute('aria-invalid', 'true');
}

// --- Converting --------------------------------------------------------------

function showResult(general, scientific) {
  Edit2.value = general;
  Edit3.value = scientific;
}

// What a screen reader hears of a conversion, in the polite live region
// ResultStatus: the result with its unit ("= 82.64463 m²"), once typing has
// paused, at once after any other action; an error is said by Message instead.
const ResultStatus = $('ResultStatus');
const TypingPause = 500; // milliseconds
let resultTimer = 0;

function announceResult(after) {
  clearTimeout(resultTimer);
  const target = ListBox2.options[ListBox2.selectedIndex];
  const text = Edit2.value === '' ? '' : `= ${Edit2.value}${target ? ` ${target.text}` : ''}`;
  const say = () => {
    // The same text again is a new announcement, not an unchanged region.
    ResultStatus.textContent = '';
    requestAnimationFrame(() => {
      ResultStatus.textContent = text;
    });
  };
  if (after > 0) {
    resultTimer = setTimeout(say, after);
  } else {
    say();
  }
}

function convertCurrentMeasure(announceAfter = 0) {
  if (!telvaro || !measures.has(CurMeasure)) {
    return;
  }
  CopyStatus.textContent = '';
  try {
    const result = withValue((text) => telvaro.convert(CurMeasure, ListBox1.selectedIndex, ListBox2.selectedIndex, text));
    showResult(result.general, result.scientific);
    Message.textContent = '';
    Edit1.removeAttribute('aria-invalid');
    if (document.documentElement.dataset.ready) {
      announceResult(typeof announceAfter === 'number' ? announceAfter : 0);
    }
  } catch (error) {
    showValueError(error);
  }
  address?.remember({ code: CurMeasure, from: ListBox1.selectedIndex, to: ListBox2.selectedIndex, value: Edit1.value, general: Edit2.value });
}

function fillList(list, labels) {
  list.replaceChildren(...labels.map((label) => make('option', '', label)));
  list.selectedIndex = 0;
}

function ListBoxInit(code) {
  const labels = telvaro.units(code).map((unit) => unit.label);
  fillList(ListBox1, labels);
  fillList(ListBox2, labels);
  const { caption } = measures.get(code);
  Label3.textContent = caption;
  for (const button of document.querySelectorAll('#Groups button[data-code]')) {
    button.setAttribute('aria-pressed', String(Number(button.dataset.code) === code));
  }
}

function backToInput() {
  Edit1.focus();
  Edit1.select();
}

// A measure button or a favourites button: the measure's units in both lists,
// its everyday pair selected (m → ft, 평 → m², ℃ → ℉), its caption as the
// heading, and the value converted.
function OneOfButtonClick(code) {
  if (!measures.has(code)) {
    return;
  }
  CurMeasure = code;
  ListBoxInit(code);
  const pair = telvaro.everydayPair(code);
  ListBox1.selectedIndex = pair.from;
  ListBox2.selectedIndex = pair.to;
  convertCurrentMeasure();
  backToInput();
}

// What an address names (address.js): a measure, two rows and a value, converted,
// the focus left where it is.
function showConversion(code, from, to, value) {
  if (code !== CurMeasure || ListBox1.options.length === 0) {
    CurMeasure = code;
    ListBoxInit(code);
  }
  ListBox1.selectedIndex = from;
  ListBox2.selectedIndex = to;
  Edit1.value = value;
  convertCurrentMeasure();
}

function swapUnits() {
  const from = ListBox1.selectedIndex;
  const to = ListBox2.selectedIndex;
  if (from < 0 || to < 0) {
    return;
  }
  ListBox1.selectedIndex = to;
  ListBox2.selectedIndex = from;
  convertCurrentMeasure();
}

async function copyResult(field, what) {
  if (field.value === '') {
    CopyStatus.textContent = '복사할 값이 없습니다.';
    return;
  }
  try {
    await navigator.clipboard.writeText(field.value);
    showWithUserText(CopyStatus, `${what} ${field.value}을(를) 복사했습니다.`, field.value);
  } catch {
    field.focus();
    field.select();
    CopyStatus.textContent = '복사하지 못했습니다. 선택된 값을 직접 복사하세요.';
  }
}

function updateListSize() {
  const size = WideLists.matches ? ListRows : 1;
  for (const list of [ListBox1, ListBox2]) {
    if (list.size !== size) {
      list.size = size;
    }
  }
}

// --- Measure panel and favourites bar ----------------------------------------

function buildMeasurePanel() {
  const groups = $('Groups');
  for (const group of telvaro.groups()) {
    const section = make('section', 'group');
    const heading = make('h3', '', group.caption);
    heading.id = `Group${group.number}`;
    section.setAttribute('aria-labelledby', heading.id);
    const buttons = make('div', 'measure-buttons');
    for (const code of group.codes) {
      const button = make('button', 'measure', measures.get(code).caption);
      button.type = 'button';
      button.dataset.code = String(code);
      button.setAttribute('aria-pressed', 'false');
      button.addEventListener('click', () => OneOfButtonClick(code));
      buttons.append(button);
    }
    section.append(heading, buttons);
    groups.append(section);
  }
}

// The browser's storage, or null where it refuses it (some private modes throw
// on the mere access); the favourites then live only as long as the page.
function browserStorage() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

function favouriteEntries() {
  const codes = readFavouriteCodes(browserStorage(), measures.size);
  if (codes === null) {
    return telvaro.defaultFavourites();
  }
  return codes.map((code) => ({ name: measures.get(code).listName, code }));
}

function SelectedUnitsDisplay() {
  const bar = $('PnlSelect');
  const buttons = favouriteEntries().map((entry) => {
    const button = make('button', 'favourite', entry.name);
    button.type = 'button';
    button.addEventListener('click', () => OneOfButtonClick(entry.code));
    return button;
  });
  if (buttons.length === 0) {
    buttons.push(make('p', 'hint', '선택 도량형이 없습니다. 환경 설정에서 고르세요.'));
  }
  bar.replaceChildren(...buttons);
}

// --- Dialogs -----------------------------------------------------------------

// A dialog gives the focus back to the input when it closes, as the desktop
// window does after each of its own windows.
function openDialog(dialog) {
  if (!dialog.open) {
    dialog.showModal();
  }
}

for (const dialog of document.querySelectorAll('dialog')) {
  dialog.addEventListener('close', () => backToInput());
}

// Finder
const FinderPopup = $('FinderPopup');
const FindEdit = $('FindEdit');
const FindList = $('FindList');
let matches = [];
let carriedValue = ''; // the value the query carried ("25" of "25평"), '' if none
let activeMatch = -1;

function matchText(match) {
  if (match.row < 0) {
    return match.caption;
  }
  let shown = `${match.caption} › ${match.label}`;
  if (match.row2 >= 0) {
    shown += ` → ${match.label2}`;
  }
  return shown;
}

function setActiveMatch(index) {
  const options = FindList.children;
  if (activeMatch >= 0 && activeMatch < options.length) {
    options[activeMatch].setAttribute('aria-selected', 'false');
  }
  activeMatch = index;
  if (index >= 0 && index < options.length) {
    options[index].setAttribute('aria-selected', 'true');
    options[index].scrollIntoView({ block: 'nearest' });
    FindEdit.setAttribute('aria-activedescendant', options[index].id);
  } else {
    FindEdit.removeAttribute('aria-activedescendant');
  }
}

// Runs on every input event, those of an input method's composition included, so
// that a syllable still being composed already finds.
function updateMatches() {
  const found = FindEdit.value === '' ? { matches: [], value: '' } : telvaro.findWithValue(FindEdit.value, FinderMatches);
  matches = found.matches;
  carriedValue = found.value;
  activeMatch = -1;
  FindList.replaceChildren(
    ...matches.map((match, index) => {
      const option = make('li', 'match', matchText(match));
      option.id = `Match${index}`;
      option.setAttribute('role', 'option');
      option.setAttribute('aria-selected', 'false');
      option.addEventListener('click', () => chooseMatch(index));
      return option;
    }),
  );
  FindEdit.setAttribute('aria-expanded', String(matches.length > 0));
  setActiveMatch(matches.length > 0 ? 0 : -1);
  showWithUserText(
    $('FindCount'),
    FindEdit.value === ''
      ? ''
      : matches.length === 0
        ? `"${FindEdit.value}"에 맞는 단위가 없습니다.`
        : `${matches.length}개를 찾았습니다.`,
    FindEdit.value,
  );
}

// A pair sets both units; a unit of the measure already shown sets only the
// source, the target the user chose stays, unless it is that unit itself, which
// gives way to the unit's usual partner; a unit of another measure sets the
// target to that measure's usual partner (평 → m², ℉ → ℃, psi → kPa); a measure
// starts from what its measure button shows. A value the query carried ("25평")
// goes into the input; then the value is converted.
function chooseMatch(index) {
  const match = matches[index];
  if (!match) {
    return;
  }
  FinderPopup.close();
  const sameMeasure = match.code === CurMeasure && match.row >= 0 && match.row2 < 0;
  if (!sameMeasure) {
    OneOfButtonClick(match.code);
  }
  if (match.row >= 0 && match.row < ListBox1.options.length) {
    ListBox1.selectedIndex = match.row;
    const keepTarget = sameMeasure && match.row !== ListBox2.selectedIndex;
    const target = match.row2 >= 0 ? match.row2 : keepTarget ? -1 : telvaro.partner(match.code, match.row);
    if (target >= 0 && target < ListBox2.options.length) {
      ListBox2.selectedIndex = target;
    }
  }
  if (carriedValue !== '') {
    Edit1.value = carriedValue;
  }
  convertCurrentMeasure();
  backToInput();
}

function openFinder() {
  if (!telvaro || document.querySelector('dialog[open]')) {
    return;
  }
  FindEdit.value = '';
  updateMatches();
  openDialog(FinderPopup);
  FindEdit.focus();
}

// ?q= of the address: the first match of the text chosen as if typed into the
// finder, or the finder shown with the text when nothing matches.
function applyQuery(query) {
  FindEdit.value = query;
  updateMatches();
  if (matches.length > 0) {
    chooseMatch(0);
  } else {
    openDialog(FinderPopup);
    FindEdit.focus();
  }
}

FindEdit.addEventListener('input', updateMatches);
FindEdit.addEventListener('keydown', (event) => {
  if (event.isComposing || event.altKey || event.ctrlKey || event.metaKey) {
    return;
  }
  if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    event.preventDefault();
    const next = activeMatch + (event.key === 'ArrowUp' ? -1 : 1);
    if (next >= 0 && next < matches.length) {
      setActiveMatch(next);
    }
  } else if (event.key === 'Enter') {
    event.preventDefault();
    chooseMatch(activeMatch);
  } else if (event.key === 'Escape') {
    event.preventDefault();
    FinderPopup.close();
  }
});
$('FindClose').addEventListener('click', () => FinderPopup.close());

// Every unit
const FormAllUnits = $('FormAllUnits');

function chooseTarget(row) {
  FormAllUnits.close();
  if (row >= 0 && row < ListBox2.options.length) {
    ListBox2.selectedIndex = row;
    convertCurrentMeasure();
  }
  backToInput();
}

function showAllUnits() {
  const from = ListBox1.selectedIndex;
  const to = ListBox2.selectedIndex;
  if (!telvaro || from < 0 || to < 0) {
    return;
  }
  const input = Edit1.value;
  const source = ListBox1.options[from].textContent;
  // An empty input lists the units alone; a value that is no number shows its
  // message as a conversion does, and no table.
  let table;
  try {
    table =
      input === ''
        ? telvaro.units(CurMeasure).map((unit) => ({ row: unit.row, label: unit.label, general: '', scientific: '', error: '' }))
        : withValue((text) => telvaro.table(CurMeasure, from, text));
  } catch (error) {
    showValueError(error);
    return;
  }
  showWithUserText($('HeadingLabel'), input === '' ? source : `${input} ${source}`, input);
  const rows = table.map((row) => {
    const target = row.row === to;
    const tr = make('tr', target ? 'target' : '');
    const mark = make('td', 'mark');
    if (target) {
      mark.append(make('span', '', '▶'));
      mark.firstChild.setAttribute('aria-hidden', 'true');
      mark.append(make('span', 'visually-hidden', '바꿀 단위'));
    }
    const label = make('td', 'label');
    const button = make('button', 'unit', row.label);
    button.type = 'button';
    button.addEventListener('click', () => chooseTarget(row.row));
    label.append(button);
    if (row.error) {
      const error = make('td', 'error', row.error);
      error.colSpan = 2;
      tr.append(mark, label, error);
    } else {
      tr.append(mark, label, make('td', 'number', row.general), make('td', 'number', row.scientific));
    }
    return tr;
  });
  $('UnitGrid').tBodies[0].replaceChildren(...rows);
  openDialog(FormAllUnits);
  const current = FormAllUnits.querySelector('tr.target button') || FormAllUnits.querySelector('button.unit');
  if (current) {
    current.focus();
    current.scrollIntoView({ block: 'center' });
  }
}

$('BtnClose').addEventListener('click', () => FormAllUnits.close());

// Reference tables
const FrmConst = $('FrmConst');
let ShowConstTable = true;

function showReferenceTable() {
  const tables = telvaro.referenceTables();
  const shown = ShowConstTable ? tables.constants : tables.prefixes;
  const other = ShowConstTable ? tables.prefixes : tables.constants;
  $('TableName').textContent = shown.title;
  $('BtnTableChange').textContent = other.title;
  const grid = $('ConstGrid');
  const [heading, ...rows] = shown.rows;
  const headingRow = make('tr');
  for (const cell of heading) {
    const th = make('th', '', cell);
    th.scope = 'col';
    headingRow.append(th);
  }
  grid.tHead.replaceChildren(headingRow);
  grid.tBodies[0].replaceChildren(
    ...rows.map((row) => {
      const tr = make('tr');
      tr.append(...row.map((cell) => make('td', '', cell)));
      return tr;
    }),
  );
}

function openReferenceTable(constants) {
  if (!telvaro) {
    return;
  }
  ShowConstTable = constants;
  showReferenceTable();
  openDialog(FrmConst);
  $('BitBtn1').focus();
}

$('BtnTableChange').addEventListener('click', () => {
  ShowConstTable = !ShowConstTable;
  showReferenceTable();
});
$('BitBtn1').addEventListener('click', () => FrmConst.close());

// Favourites dialog: each opening starts from an empty choice; OK keeps the
// picks (none at all too) and rebuilds the bar, Cancel and Escape keep the old.
const FormSelectUnits = $('FormSelectUnits');
const LBSrcUnits = $('LBSrcUnits');
const LBSelUnits = $('LBSelUnits');
const SelectMessage = $('SelectMessage');
let picks = [];

function LBSrcUnitsInit() {
  picks = [];
  LBSrcUnits.replaceChildren(...measureList.map((measure) => make('option', '', measure.listName)));
  LBSrcUnits.selectedIndex = 0;
  LBSelUnits.replaceChildren();
  SelectMessage.className = 'message';
  SelectMessage.textContent = '';
}

function SBRightClick() {
  if (picks.length >= MaxFavourites) {
    SelectMessage.className = 'message limit';
    SelectMessage.textContent = '선택 단위 갯수는 최대 12개까지 가능합니다.';
    return;
  }
  const measure = measureList[LBSrcUnits.selectedIndex];
  if (!measure) {
    return;
  }
  picks.push(measure.code);
  LBSelUnits.append(make('li', '', measure.listName));
  SelectMessage.className = 'message';
  SelectMessage.textContent = `${measure.listName}: ${picks.length}개 선택`;
}

function N6Click() {
  if (!telvaro || document.querySelector('dialog[open]')) {
    return;
  }
  LBSrcUnitsInit();
  openDialog(FormSelectUnits);
  LBSrcUnits.focus();
}

$('BtnSelect').addEventListener('click', SBRightClick);
$('BtnReset').addEventListener('click', LBSrcUnitsInit);
LBSrcUnits.addEventListener('dblclick', SBRightClick);
LBSrcUnits.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !event.isComposing) {
    event.preventDefault();
    SBRightClick();
  }
});
$('OKBtn').addEventListener('click', () => {
  if (!writeFavouriteCodes(browserStorage(), picks)) {
    SelectMessage.textContent = '브라우저가 선택을 저장하지 못했습니다.';
    return;
  }
  FormSelectUnits.close();
  SelectedUnitsDisplay();
});
$('CancelBtn').addEventListener('click', () => FormSelectUnits.close());

// --- Keys and commands ----------------------------------------------------------

function isTyping(target) {
  return target instanceof HTMLElement && (target.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName));
}

document.addEventListener('keydown', (event) => {
  if (event.isComposing) {
    return;
  }
  const ctrlK = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey && event.key.toLowerCase() === 'k';
  const slash = event.key === '/' && !event.ctrlKey && !event.metaKey && !event.altKey && !isTyping(event.target);
  if (ctrlK || slash) {
    event.preventDefault();
    openFinder();
  }
});

Edit1.addEventListener('input', () => convertCurrentMeasure(TypingPause));
Edit1.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !event.isComposing) {
    event.preventDefault();
    convertCurrentMeasure();
    Edit1.select();
  }
});
ListBox1.addEventListener('change', convertCurrentMeasure);
ListBox2.addEventListener('change', convertCurrentMeasure);
$('MenuSwapUnits').addEventListener('click', swapUnits);
$('MenuAllUnits').addEventListener('click', showAllUnits);
$('CopyGeneral').addEventListener('click', () => copyResult(Edit2, '일반 표기'));
$('CopyScientific').addEventListener('click', () => copyResult(Edit3, '과학 표기'));
$('BtnFind').addEventListener('click', openFinder);
$('N6').addEventListener('click', N6Click);
$('MenuViewConstTable').addEventListener('click', () => openReferenceTable(true));
$('MenuMagnitude').addEventListener('click', () => openReferenceTable(false));
WideLists.addEventListener('change', updateListSize);

// The reading and Tab order follows the layout: on a wide screen the measure
// panel, the favourites and then the converter, as they stand from the left;
// narrower, the converter first, as it stands on top.
const WideLayout = window.matchMedia('(min-width: 1000px)');
function updateReadingOrder() {
  const sections = [$('converter'), $('Favourites'), $('PnlCategory')];
  const main = sections[0].parentElement;
  const order = WideLayout.matches ? sections.reverse() : sections;
  // Moved only when out of order: a moved section is painted anew, which the
  // first paint of the page would count twice.
  if (order.every((section, k) => main.children[k] === section)) {
    return;
  }
  const focused = document.activeElement;
  main.append(...order);
  if (focused instanceof HTMLElement && focused !== document.activeElement) {
    focused.focus();
  }
}
WideLayout.addEventListener('change', updateReadingOrder);
updateReadingOrder();

// --- Start --------------------------------------------------------------------

// On a first visit the page as it stands (its loading message) is on screen
// before the engine is downloaded: on a slow phone the module's download and
// compilation then never delay the first paint, and that paint stays the page's
// largest. Later visits take the module from the service worker's cache at once.
// The browser says when it showed the first content; a page out of sight shows
// nothing, and one that cannot say waits a moment.
function afterFirstPaint() {
  return new Promise((painted) => {
    if (
      navigator.serviceWorker?.controller ||
      document.visibilityState === 'hidden' ||
      performance.getEntriesByName('first-contentful-paint').length > 0 ||
      typeof PerformanceObserver === 'undefined' ||
      !PerformanceObserver.supportedEntryTypes?.includes('paint')
    ) {
      painted();
      return;
    }
    const observer = new PerformanceObserver(() => {
      observer.disconnect();
      painted();
    });
    observer.observe({ type: 'paint', buffered: true });
    setTimeout(painted, 250);
  });
}

async function start() {
  updateListSize();
  try {
    await afterFirstPaint();
    telvaro = await createTelvaro();
  } catch (error) {
    Message.textContent = `환산 엔진을 불러오지 못했습니다: ${messageOf(error)}`;
    return;
  }
  measureList = telvaro.measures();
  measures = new Map(measureList.map((measure) => [measure.code, measure]));
  $('About').textContent = `Telvaro 버전 ${telvaro.version()} · 웹판: 데스크톱 프로그램과 같은 엔진, 같은 자릿수`;
  buildMeasurePanel();
  SelectedUnitsDisplay();
  address = createAddress({
    telvaro,
    measures,
    showDefault: () => {
      const pair = telvaro.everydayPair(1);
      showConversion(1, pair.from, pair.to, '1');
    },
    show: showConversion,
    applyQuery,
  });
  installShare({ address, copyButton: $('CopyLink'), status: CopyStatus });
  address.start();
  // For bench/web_page.mjs: the moment the first result is on the page.
  performance.mark('telvaro-first-conversion');
  Edit1.focus();
  Edit1.select();
  document.documentElement.dataset.ready = 'true';
}

// --- Updates -------------------------------------------------------------------

// A new build's service worker installs its files beside the old and waits; the
// page says so, and its reload lets the new build take over and opens the page
// again on it, all its files from the one build.
const UpdateBar = $('UpdateBar');
let reloading = false;

function offerUpdate(worker) {
  if (!navigator.serviceWorker.controller) {
    return; // a first visit: the worker takes over by itself
  }
  $('UpdateText').textContent = '새 버전이 있습니다';
  UpdateBar.hidden = false;
  $('UpdateReload').onclick = () => {
    reloading = true;
    worker.postMessage('skipWaiting');
  };
}

function watchUpdates(registration) {
  if (registration.waiting) {
    offerUpdate(registration.waiting);
  }
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    worker.addEventListener('statechange', () => {
      if (worker.state === 'installed') {
        offerUpdate(worker);
      }
    });
  });
}

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (reloading) {
      window.location.reload();
    }
  });
  navigator.serviceWorker.register('sw.js').then(watchUpdates, () => {
    // Without a service worker the page still works, only not offline.
  });
}

start();
