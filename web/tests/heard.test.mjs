// What a screen reader user hears and meets on the page: the result said by the
// polite live region ResultStatus (once typing pauses, at once on Enter, a unit
// change or a finder choice), errors said as before, the finder's count, the
// reading and Tab order of each width with its skip link, and each unit list
// read with its current unit.
import { controls, expect, measureButton, openPage, test } from './fixtures.mjs';

const Wide = { width: 1280, height: 800 };
const Narrow = { width: 360, height: 740 };

function status(page) {
  return page.locator('#ResultStatus');
}

async function areaPyeongToSquareMetre(page) {
  const c = controls(page);
  await measureButton(page, '면적').click();
  await c.from.selectOption('평');
  await c.to.selectOption('m²');
}

test('the live region: the result after a pause in typing, at once on Enter and on a unit change', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  const region = status(page);
  await expect(region).toHaveAttribute('aria-live', 'polite');
  await expect(region).toHaveAttribute('role', 'status');

  await areaPyeongToSquareMetre(page);
  await expect(region).toHaveText('= 3.305785 m²'); // the unit change, 1 평
  await c.input.fill('');
  await c.input.focus();
  await page.keyboard.type('25', { delay: 50 });
  // Still typing: nothing new is said yet ...
  await expect(region).not.toHaveText('= 82.64463 m²', { timeout: 200 });
  // ... then, once typing has paused, the result with its unit.
  await expect(region).toHaveText('= 82.64463 m²');

  // Enter says it at once, also when it reads as before.
  await page.keyboard.type('0');
  await page.keyboard.press('Enter');
  await expect(region).toHaveText('= 826.4463 m²', { timeout: 300 });

  await c.to.selectOption({ index: 0 });
  const first = await c.to.locator('option').first().textContent();
  await expect(region).toHaveText(`= ${await c.general.inputValue()} ${first}`, { timeout: 300 });
  await expect(region).not.toHaveText('= 826.4463 m²');
  await page.getByRole('button', { name: '단위 바꾸기' }).click();
  await expect(region).toHaveText(/^= \S+ 평$/, { timeout: 300 });
});

test('an error is said by the message as before, and no result with it', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  await c.input.fill('abc');
  await expect(c.message).toHaveText(/'abc' is not a valid floating point value/);
  await expect(status(page)).toHaveText('');
  await page.waitForTimeout(700);
  await expect(status(page)).toHaveText('');
  await c.input.fill('2');
  await expect(c.message).toHaveText('');
  await expect(status(page)).toHaveText('= 6.56168 ft(feet)');
});

test('the finder says how many it found, and its choice says the result at once', async ({ page }) => {
  await openPage(page);
  await page.keyboard.press('Control+K');
  const dialog = page.getByRole('dialog', { name: '단위 찾기' });
  await dialog.getByRole('combobox', { name: '단위 찾기' }).fill('25평');
  await expect(dialog.locator('#FindCount')).toHaveAttribute('aria-live', 'polite');
  await expect(dialog.locator('#FindCount')).toHaveText(/^\d+개를 찾았습니다\.$/);
  await page.keyboard.press('Enter');
  await expect(status(page)).toHaveText('= 82.64463 m²', { timeout: 300 });
  await expect(controls(page).input).toBeFocused();
});

test('each unit list is read with its current unit', async ({ page }) => {
  for (const viewport of [Narrow, Wide]) {
    await page.setViewportSize(viewport);
    await openPage(page);
    await areaPyeongToSquareMetre(page);
    await expect(page.locator('#converter')).toMatchAriaSnapshot(`
      - combobox "변환전의 단위":
        - option "평" [selected]
      - combobox "변환후의 단위":
        - option "m²" [selected]
    `).catch(async () => {
      // A list shown with many rows is a list box.
      await expect(page.locator('#converter')).toMatchAriaSnapshot(`
        - listbox "변환전의 단위":
          - option "평" [selected]
        - listbox "변환후의 단위":
          - option "m²" [selected]
      `);
    });
  }
});

// The focus at the top of the page, before its first control.
async function fromTheTop(page) {
  await page.evaluate(() => {
    document.body.setAttribute('tabindex', '-1');
    document.body.focus();
    document.body.removeAttribute('tabindex');
  });
}

// Where the first stops of Tab from the top of the page lie.
async function tabStops(page, count) {
  await fromTheTop(page);
  const stops = [];
  for (let k = 0; k < count; ++k) {
    await page.keyboard.press('Tab');
    stops.push(
      await page.evaluate(() => {
        const element = document.activeElement;
        return element.closest('main > section')?.id || element.className || element.id;
      }),
    );
  }
  return stops;
}

test('reading and Tab order follow the layout at each width, with a skip link to the converter', async ({ page }) => {
  await page.setViewportSize(Wide);
  await openPage(page);
  // Wide: the measure panel at the left, the favourites beside it, the converter.
  const title = await page.locator('#Label3').textContent();
  expect(await page.locator('main > section > h2').allTextContents()).toEqual(['도량형 선택', '선택 도량형', title]);
  const measures = await page.locator('#PnlCategory').boundingBox();
  const converter = await page.locator('#converter').boundingBox();
  expect(measures.x).toBeLessThan(converter.x);
  let stops = await tabStops(page, 8);
  expect(stops[0]).toBe('skip-link');
  expect(stops.indexOf('PnlCategory')).toBeGreaterThan(0);
  expect(stops).not.toContain('converter');

  // The skip link, shown while it has the focus, leads to the converter.
  await fromTheTop(page);
  await page.keyboard.press('Tab');
  const skip = page.getByRole('link', { name: '변환기로 건너뛰기' });
  await expect(skip).toBeFocused();
  const box = await skip.boundingBox();
  expect(box.y).toBeGreaterThanOrEqual(0);
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  await expect(controls(page).input).toBeFocused();

  // Narrow: the converter on top, then the favourites, then the measure panel.
  await page.setViewportSize(Narrow);
  await expect
    .poll(() => page.locator('main > section > h2').allTextContents())
    .toEqual([title, '선택 도량형', '도량형 선택']);
  stops = await tabStops(page, 10);
  expect(stops[0]).toBe('skip-link');
  const firstConverter = stops.indexOf('converter');
  expect(firstConverter).toBeGreaterThan(0);
  expect(stops.indexOf('PnlCategory') < 0 || stops.indexOf('PnlCategory') > firstConverter).toBe(true);
});

test('keyboard alone, heard: a measure, a value, Enter, a unit, the finder, each said by the live region', async ({ page }) => {
  await page.setViewportSize(Wide);
  await openPage(page);
  const c = controls(page);
  const region = status(page);
  await expect(c.input).toBeFocused();

  // From the top: the skip link, the commands, then the measure panel as drawn.
  await fromTheTop(page);
  let stops = 0;
  while (!(await page.evaluate(() => document.activeElement.dataset?.code === '2'))) {
    await page.keyboard.press('Tab');
    expect(++stops, 'Tab reaches 면적 before the converter').toBeLessThan(30);
    expect(await page.evaluate(() => document.activeElement.closest('#converter') === null)).toBe(true);
  }
  await page.keyboard.press('Enter');
  await expect(c.title).toHaveText('면적');
  await expect(c.input).toBeFocused();
  await expect(region).toHaveText(/^= \S+ \S+$/, { timeout: 300 });

  await page.keyboard.type('25');
  await page.keyboard.press('Enter');
  const first = await c.to.locator('option:checked').textContent();
  await expect(region).toHaveText(`= ${await c.general.inputValue()} ${first}`, { timeout: 300 });

  await page.keyboard.press('Shift+Tab'); // back through the converter to the target list
  while (!(await c.to.evaluate((list) => list === document.activeElement))) {
    await page.keyboard.press('Tab');
  }
  await page.keyboard.press('ArrowDown');
  const second = await c.to.locator('option:checked').textContent();
  expect(second).not.toBe(first);
  await expect(region).toHaveText(`= ${await c.general.inputValue()} ${second}`, { timeout: 300 });

  await page.keyboard.press('Control+K');
  await page.keyboard.insertText('25평');
  await expect(page.locator('#FindCount')).toHaveText(/개를 찾았습니다\.$/);
  await page.keyboard.press('Enter');
  // The same measure: the target the user chose stays.
  await expect(c.from.locator('option:checked')).toHaveText('평');
  await expect(c.to.locator('option:checked')).toHaveText(second);
  await expect(region).toHaveText(`= ${await c.general.inputValue()} ${second}`, { timeout: 300 });
  await expect(c.input).toBeFocused();
});
