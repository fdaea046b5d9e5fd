// What the browser tests share: the command line, publishing a project as a user does, opening
// the published page from disk with no network, waiting for transitions, collecting failures,
// and running a table of cases in one headless Chromium.
//
//   node TEST.js --program spokewise --make-project e2e_make_project --browser chromium --work DIR
//                [--library as-named]
//
// The pages load the maintained script library, or with --library as-named the release the
// elements name.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const { chromium } = require(path.resolve(__dirname, '../../tools/node_modules/playwright-core'));

function parseArguments(argv) {
  const options = {};
  for (let i = 0; i + 1 < argv.length; i += 2) options[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const required of ['program', 'make-project', 'browser', 'work'])
    if (!options[required]) throw new Error(`--${required} is missing`);
  return options;
}

function settingsArgument(settings) {
  return Object.entries(settings)
    .map(([name, value]) => `${name}=${Array.isArray(value) ? value.join(',') : value}`)
    .join(' ');
}

class Checks {
  constructor() {
    this.failures = [];
  }
  that(ok, message) {
    if (!ok) this.failures.push(message);
  }
  near(actual, expected, tolerance, message) {
    this.that(Math.abs(actual - expected) <= tolerance, `${message}: ${actual.toFixed(2)}, expected ${expected.toFixed(2)}`);
  }
  point(actual, expected, message) {
    this.that(
      Math.abs(actual.x - expected.x) <= 1 && Math.abs(actual.y - expected.y) <= 1,
      `${message}: (${actual.x.toFixed(2)}, ${actual.y.toFixed(2)}), expected (${expected.x.toFixed(2)}, ${expected.y.toFixed(2)}) within 1 px`,
    );
  }
}

// Writes the project into a fresh folder of the work folder and publishes it with the program;
// returns the path of the home page, which publish prints first. `elements` lists each element's settings for e2e_make_project,
// or is 'demo' for the project `spokewise new --demo` makes.
function publish(options, checks, folderName, elements) {
  const folder = path.join(options.work, folderName);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  const project = path.join(folder, 'project.swp');
  const site = path.join(folder, 'site');
  const asNamed = options.library === 'as-named' ? ['--library=as-named'] : [];
  if (elements === 'demo') execFileSync(options.program, ['new', '--demo', project]);
  else execFileSync(options['make-project'], [project, ...asNamed, ...elements.map(settingsArgument)]);
  const printed = execFileSync(options.program, ['publish', project, site], { encoding: 'utf8' }).trim().split('\n');
  const pagePath = path.join(path.resolve(site), 'index.html');
  checks.that(printed[0] === pagePath, `publish printed "${printed[0]}" first, not the home page's path ${pagePath}`);
  for (const file of [scriptLibrary(options, elements).file, 'spokewise-access.js'])
    checks.that(fs.existsSync(path.join(site, file)), `${file} was not copied beside the page`);
  const library = scriptLibrary(options, elements).file;
  const html = fs.readFileSync(pagePath, 'utf8');
  checks.that(html.includes(`<script src="${library}"></script>`), `the page does not load ${library}`);
  checks.that(html.includes('.spokewise-element .button:focus-visible::after'), "the page's style lacks the host's focus ring");
  return pagePath;
}

// The script library the published pages load, and the jQuery version it says it is.
function scriptLibrary(options, elements) {
  return options.library === 'as-named' && elements !== 'demo'
    ? { file: 'jquery-1.12.4.min.js', version: '1.12.4' }
    : { file: 'jquery-3.8.0.min.js', version: '3.8.0' };
}

// A new tab showing the page; a script error or a request for anything but a local file fails.
async function openPage(browser, checks, pagePath, pageOptions = {}) {
  const page = await browser.newPage({ viewport: { width: 1200, height: 900 }, ...pageOptions });
  // A click on something that never becomes clickable fails the case soon.
  page.setDefaultTimeout(5000);
  page.on('pageerror', (error) => checks.that(false, `script error on the page: ${error.message}`));
  page.on('request', (request) =>
    checks.that(request.url().startsWith('file:'), `the page asked the network for ${request.url()}`));
  await page.goto(pathToFileURL(pagePath).href);
  checks.that((await page.evaluate(() => document.compatMode)) === 'CSS1Compat', 'the page is not in standards mode');
  checks.that((await page.evaluate(() => typeof window.jQuery)) === 'function', 'jQuery did not load');
  return page;
}

// Waits until no transition is running or waiting for its delay.
function settle(page) {
  return page.evaluate(async () => {
    for (let running = document.getAnimations(); running.length > 0; running = document.getAnimations())
      await Promise.all(running.map((animation) => animation.finished.catch(() => {})));
  });
}

// Runs `runCase(browser, options, testCase, number)`, which returns its failures, for every
// case; prints one line a case and sets the exit code.
async function runCases(cases, runCase) {
  const options = parseArguments(process.argv.slice(2));
  const browser = await chromium.launch({ executablePath: options.browser, headless: true });
  let failed = 0;
  try {
    for (let i = 0; i < cases.length; ++i) {
      let failures;
      try {
        failures = await runCase(browser, options, cases[i], i + 1);
      } catch (error) {
        failures = [`the case stopped: ${error.message.split('\n')[0]}`];
      }
      console.log(`${failures.length === 0 ? 'ok' : 'not ok'} ${i + 1} - ${cases[i].name}`);
      for (const failure of failures) console.log(`    ${failure}`);
      if (failures.length > 0) ++failed;
    }
  } finally {
    await browser.close();
  }
  console.log(`${cases.length - failed} of ${cases.length} cases passed`);
  process.exitCode = failed === 0 ? 0 : 1;
}

function main(cases, runCase) {
  runCases(cases, runCase).catch((error) => {
    console.error(error);
    process.exitCode = 1;
  });
}

module.exports = { Checks, main, openPage, publish, settle };
