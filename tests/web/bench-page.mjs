// The benchmark page (index.html?replay=bench.script) in headless Chromium: prints the
// timing line the game printed after playing the script.
//   node bench-page.mjs SITE_URL PROFILE_DIR
import { launch, VIEWPORT } from './chromium.mjs';

const [siteUrl, profile] = process.argv.slice(2);
const browser = await launch(profile);
try {
  const page = await browser.newPage();
  await page.setViewport(VIEWPORT);
  await page.goto(`${siteUrl}?replay=bench.script`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.grocerush && window.grocerush.exitCode !== null, { timeout: 600000, polling: 1000 });
  const { code, lines } = await page.evaluate(() => ({ code: window.grocerush.exitCode, lines: window.grocerush.lines }));
  if (code !== 0) throw new Error(`the benchmark page ended with code ${code}`);
  console.log(lines.filter((l) => l.includes('msPerFrame')).pop());
} finally {
  await browser.close();
}
