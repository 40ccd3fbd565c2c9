// What a phone asks of the page: the keyboard for numbers, the system's dark
// mode, long texts that wrap, text in another direction kept to itself, and the
// value written as people write numbers.

import { controls, convert, expect, expectResult, openPage, test } from './fixtures.mjs';

test('the value field asks for the number keyboard; Enter keys say what they do', async ({ page }) => {
  await openPage(page);
  await expect(controls(page).input).toHaveAttribute('inputmode', 'decimal');
  await expect(controls(page).input).toHaveAttribute('enterkeyhint', 'done');
  await page.getByRole('button', { name: '단위 찾기' }).click();
  await expect(page.getByRole('combobox', { name: '단위 찾기' })).toHaveAttribute('enterkeyhint', 'go');
});

test('dark mode follows the system: dark paper, light ink', async ({ page }) => {
  for (const [scheme, dark] of [
    ['light', false],
    ['dark', true],
  ]) {
    await page.emulateMedia({ colorScheme: scheme });
    await openPage(page);
    const { paper, ink } = await page.evaluate(() => {
      const luminance = (colour) => {
        const [r, g, b] = colour.match(/\d+/g).map(Number);
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const style = getComputedStyle(document.body);
      return { paper: luminance(getComputedStyle(document.documentElement).backgroundColor), ink: luminance(style.color) };
    });
    expect(paper < ink, scheme).toBe(dark);
  }
});

test('a long value that is no number: its message wraps on a phone', async ({ page }) => {
  await page.setViewportSize({ width: 360, height: 740 });
  await openPage(page);
  const c = controls(page);
  await c.input.fill('x'.repeat(3000));
  await expect(c.message).not.toBeEmpty();
  const { scroll, client } = await page.evaluate(() => ({
    scroll: document.scrollingElement.scrollWidth,
    client: document.scrollingElement.clientWidth,
  }));
  expect(scroll).toBeLessThanOrEqual(client);
});

test('what the user typed is isolated wherever the page repeats it', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  const typed = '\u202Eabc';
  await c.input.fill(typed);
  await expect(c.message.locator('bdi')).toHaveText(typed);
  // The message outside the user's text reads as it does for any other value.
  const outside = await c.message.evaluate((node) => [...node.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent).join('|'));
  expect(outside).not.toContain('\u202E');

  await page.getByRole('button', { name: '단위 찾기' }).click();
  await page.getByRole('combobox', { name: '단위 찾기' }).fill('\u202Eqqqqzzzz');
  await expect(page.locator('#FindCount bdi')).toHaveText('\u202Eqqqqzzzz');
  await page.keyboard.press('Escape');

  await c.input.fill('\u202E12');
  await page.getByRole('button', { name: '모든 단위로 환산' }).click();
  const dialog = page.getByRole('dialog', { name: '모든 단위로 환산' });
  if (await dialog.isVisible()) {
    await expect(dialog.locator('#HeadingLabel bdi')).toHaveText('\u202E12');
  } else {
    await expect(c.message.locator('bdi')).toHaveText('\u202E12');
  }
});

test('the value field takes a number as the finder reads one; the digits are the engine\'s', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  // Each written form, and what the engine itself is given for it.
  const forms = [
    ['1,000', '1000'],
    ['-1,234.5', '-1234.5'],
    ['12,345,678', '12345678'],
  ];
  // Full-width digits and other forms, where the finder reads them.
  for (const typed of ['１２', '１，０００', '1 000']) {
    const read = await page.evaluate(async (text) => {
      const { default: create } = await import(document.querySelector('link[rel="modulepreload"]').href);
      return (await create()).readValue(text);
    }, typed);
    if (read !== '') {
      forms.push([typed, read]);
    }
  }
  for (const [typed, value] of forms) {
    await convert(page, '길이', 'm(meter)', 'ft(feet)', value);
    const general = await c.general.inputValue();
    const scientific = await c.scientific.inputValue();
    expect(general, value).not.toBe('');
    await c.input.fill(typed);
    await expectResult(page, general, scientific);
    await expect(c.message).toBeEmpty();
    await expect(c.input).not.toHaveAttribute('aria-invalid', 'true');
  }
  // What neither reads keeps the engine's own message.
  for (const typed of ['1,00', '1,000 kg', '두']) {
    await c.input.fill(typed);
    await expect(c.message).toHaveText(`'${typed}' is not a valid floating point value.`);
  }
});
