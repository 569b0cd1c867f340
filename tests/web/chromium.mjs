// Debian's Chromium, headless, as the tests and the benchmark start it.
import puppeteer from 'puppeteer-core';

// As the probe of this kind of machine runs it, with WebGL drawn by SwiftShader and no
// background connections (the network here is closed).
export const CHROMIUM_FLAGS = [
  '--no-sandbox', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader', '--window-size=1024,816',
];
// The canvas shows the picture at its own size in a page of this size.
export const VIEWPORT = { width: 1024, height: 816 };

export function launch(profile) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: CHROMIUM_FLAGS,
    // A wait for the page (a replay playing to its end) is one call of the protocol.
    protocolTimeout: 1200000,
  });
}
