#!/usr/bin/env node
// Lighthouse on the published demo site, as a visitor's browser meets it: `spokewise new --demo`,
// `publish`, the site served over HTTP from 127.0.0.1 by a plain static server (no cache headers;
// no compression unless --compress gzip, as most web hosts send text), and Lighthouse's four
// categories for every page, with its mobile settings and its desktop preset. A measurement, not
// a test: it prints one line a page and form, and exits 1 when a score is below 100.
//
//   node tools/lighthouse-demo.js --program build/spokewise --browser chromium --work DIR [--compress gzip]
'use strict';

const { execFile, execFileSync } = require('node:child_process');
const { promisify } = require('node:util');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

const LIGHTHOUSE = path.join(__dirname, 'node_modules/.bin/lighthouse');
const PAGES = ['index.html', 'about.html', 'guide.html'];
const FORMS = [{ name: 'mobile', flags: [] }, { name: 'desktop', flags: ['--preset=desktop'] }];
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml' };

function options() {
  const words = process.argv.slice(2);
  const found = {};
  for (let at = 0; at < words.length; at += 2) found[words[at].replace(/^--/, '')] = words[at + 1];
  for (const name of ['program', 'browser', 'work'])
    if (!found[name]) throw new Error(`usage: lighthouse-demo.js --program SPOKEWISE --browser CHROMIUM --work DIR (no --${name})`);
  return found;
}

// Serves the files of `root`, and nothing outside it; texts gzipped where `compress` says so and
// the browser takes it.
function serve(root, compress) {
  const server = http.createServer((request, response) => {
    const file = path.join(root, decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    if (!file.startsWith(root + path.sep)) return response.writeHead(403).end();
    fs.readFile(file, (error, bytes) => {
      if (error) return response.writeHead(404).end('not found');
      const type = TYPES[path.extname(file)];
      const headers = { 'Content-Type': type || 'application/octet-stream' };
      if (compress === 'gzip' && type && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        headers['Content-Encoding'] = 'gzip';
        bytes = zlib.gzipSync(bytes);
      }
      response.writeHead(200, headers).end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main() {
  const { program, browser, work, compress } = options();
  if (compress !== undefined && compress !== 'gzip') throw new Error(`--compress ${compress}: only gzip is known`);
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  const site = path.resolve(work, 'site');
  execFileSync(program, ['new', '--demo', path.join(work, 'demo.spokewise')]);
  execFileSync(program, ['publish', path.join(work, 'demo.spokewise'), site]);
  const server = await serve(site, compress);
  let below = false;
  try {
    for (const page of PAGES) {
      for (const form of FORMS) {
        const report = path.join(work, `${path.basename(page, '.html')}-${form.name}.json`);
        // Not the synchronous form: this very process serves the pages meanwhile.
        await promisify(execFile)(LIGHTHOUSE, [`http://127.0.0.1:${server.address().port}/${page}`, ...form.flags,
          '--chrome-flags=--headless=new --no-sandbox', '--output=json', `--output-path=${report}`, '--quiet'],
        { env: { ...process.env, CHROME_PATH: browser } });
        const { lighthouseVersion, categories } = JSON.parse(fs.readFileSync(report, 'utf8'));
        const scores = Object.values(categories).map((category) => [category.id, Math.round(category.score * 100)]);
        below ||= scores.some(([, score]) => score < 100);
        console.log(`${page} ${form.name} (Lighthouse ${lighthouseVersion}): ` +
                    scores.map(([id, score]) => `${id} ${score}`).join(', '));
      }
    }
  } finally {
    server.close();
  }
  process.exitCode = below ? 1 : 0;
}

main().catch((error) => {
  console.error(`lighthouse-demo: ${error.message}`);
  process.exitCode = 2;
});
