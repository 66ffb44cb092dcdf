#!/usr/bin/env node
// The sample season's site checked by tools nobody here wrote, in a real
// headless Chromium (Debian's, driven by puppeteer-core; nothing is
// downloaded):
//   - axe-core: no violation on any page at 1280 and at 360 pixels;
//   - the Nu Html Checker (vnu.jar with --also-check-svg, run by Debian's
//     Java): no error on any page;
//   - a copy of a page with a heading level skipped must fail both, so the
//     checks are known to bite;
//   - at 360 pixels no text of a chart lies outside the viewport, and the
//     page itself does not scroll sideways;
//   - every page printed to PDF on Letter and on A4 holds, as `pdftotext
//     -layout` reads it, every column header and every cell of its tables;
//   - links: every game and player page is one step from the index, and the
//     game pages (the player pages) form one chain by previous and next;
//     every page's header links the index and every analysis page.
//
// Usage: node siteChecks.mjs HOOPTALLY_REPORT SAMPLE_DIR
//
// The npm packages come from the repository's package.json (scripts/
// install-deps installs them). A missing tool skips the test (exit 77)
// unless HOOPTALLY_REQUIRE_SYSTEM_TESTS=1, where it fails.
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..", "..");
const require = createRequire(path.join(root, "package.json"));
const failures = [];

function check(condition, what) {
  if (!condition) {
    failures.push(what);
    console.log("FAIL: " + what);
  }
  return condition;
}

function skipOrFail(reason) {
  if (process.env.HOOPTALLY_REQUIRE_SYSTEM_TESTS === "1") {
    console.log("FAIL: " + reason + " (HOOPTALLY_REQUIRE_SYSTEM_TESTS=1)");
    process.exit(1);
  }
  console.log("SKIP: " + reason);
  process.exit(77);
}

function onPath(name) {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    const candidate = path.join(dir, name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not here
    }
  }
  return null;
}

function tools() {
  let puppeteer, axeSource, vnuJar;
  try {
    puppeteer = require("puppeteer-core");
    axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
    vnuJar = path.join(path.dirname(require.resolve("vnu-jar/package.json")), "build", "dist", "vnu.jar");
    fs.accessSync(vnuJar);
  } catch {
    skipOrFail("the npm packages are not installed (scripts/install-deps runs npm ci)");
  }
  const chromium = process.env.HOOPTALLY_CHROMIUM || onPath("chromium") || onPath("chromium-browser");
  if (!chromium) skipOrFail("no chromium (scripts/install-deps installs it)");
  const java = onPath("java");
  if (!java) skipOrFail("no java (scripts/install-deps installs default-jre-headless)");
  const pdftotext = onPath("pdftotext");
  if (!pdftotext) skipOrFail("no pdftotext (scripts/install-deps installs poppler-utils)");
  return { puppeteer, axeSource, vnuJar, chromium, java, pdftotext };
}

function teamNames(sample) {
  return fs
    .readdirSync(sample)
    .filter((f) => /^team\d{3}\.htt$/i.test(f))
    .sort()
    .map((f) => fs.readFileSync(path.join(sample, f), "utf8").split(/\r?\n/)[0]);
}

function filesUnder(dir) {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) out.push(...filesUnder(full));
    else out.push(full);
  }
  return out.sort();
}

// A page with its heading levels skipped: the checks must refuse it.
function plantHeadingSkip(page, into) {
  const html = fs.readFileSync(page, "utf8");
  const planted = html.replace("<h2>Abbreviation Key</h2>", "<h4>Abbreviation Key</h4>");
  if (!check(planted !== html, "no Abbreviation Key heading to plant a skip in " + page)) return null;
  fs.mkdirSync(into, { recursive: true });
  const target = path.join(into, "planted.html");
  fs.writeFileSync(target, planted);
  return target;
}

// Errors of the Nu Html Checker, per file, over all files in one run.
function vnuErrors(t, files) {
  const run = spawnSync(t.java, ["-jar", t.vnuJar, "--also-check-svg", "--format", "json", "--exit-zero-always", ...files], {
    encoding: "utf8",
    maxBuffer: 64 << 20,
  });
  if (!check(run.status === 0, "vnu ended with " + run.status + ": " + run.stderr.slice(0, 400))) return null;
  const errors = new Map(files.map((f) => [f, []]));
  for (const m of JSON.parse(run.stderr || run.stdout).messages) {
    if (m.type !== "error" && m.type !== "non-document-error") continue;
    const file = m.url ? fileURLToPath(m.url) : "?";
    if (!errors.has(file)) errors.set(file, []);
    errors.get(file).push(`${m.lastLine}: ${m.message}`);
  }
  return errors;
}

async function axeViolations(page, axeSource) {
  const have = await page.evaluate(() => typeof window.axe !== "undefined");
  if (!have) await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      resultTypes: ["violations"],
      rules: { "target-size": { enabled: true } },
    });
    return result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.length}× ${v.nodes[0].target.join(" ")}`);
  });
}

// What the page's tables hold (the screen copies), its links, and at 360
// pixels the chart texts that leave the viewport.
const readPage = () => {
  const text = (e) => e.textContent.replace(/\s+/g, " ").trim();
  const tables = [...document.querySelectorAll(".box > table")].map((t) => ({
    caption: t.caption ? text(t.caption) : "",
    headers: [...t.querySelectorAll("thead th")].map(text).filter((h) => h !== ""),
    rows: [...t.querySelectorAll("tbody tr")].map((r) => ({
      label: text(r.querySelector("th")),
      cells: [...r.querySelectorAll("td")].map(text),
    })),
  }));
  const links = [...document.querySelectorAll("a[href]")].map((a) => ({
    href: a.getAttribute("href"),
    rel: a.getAttribute("rel") || "",
    text: text(a),
    where: a.closest("header.site") ? "header" : a.closest("nav.contents") ? "contents" : "page",
  }));
  return { tables, links };
};

const phoneView = () => {
  const width = document.documentElement.clientWidth;
  const outside = [...document.querySelectorAll("svg text")]
    .filter((t) => {
      const r = t.getBoundingClientRect();
      return r.width > 0 && (r.left < 0 || r.right > width);
    })
    .map((t) => t.textContent);
  return { width, scrollWidth: document.documentElement.scrollWidth, outside };
};

// Every column header and every cell of the page's tables in the text of
// its PDF. A header stands on a line of its own; a row's cells follow its
// label, in order, on the lines that start with the label (one per block
// of a table printed in blocks).
function checkPrinted(text, tables, label) {
  const lines = text.split("\n").map((l) => l.replace(/\s+/g, " ").trim());
  let missing = 0;
  for (const table of tables) {
    for (const header of table.headers) {
      if (!lines.some((l) => (" " + l + " ").includes(" " + header + " "))) {
        if (missing++ < 5) check(false, `${label}: header "${header}" (${table.caption}) is not printed`);
      }
    }
    for (const row of table.rows) {
      const rest = lines
        .filter((l) => l === row.label || l.startsWith(row.label + " "))
        .map((l) => l.slice(row.label.length))
        .join(" ");
      const words = (" " + rest + " ").replace(/\s+/g, " ");
      let at = 0;
      for (const cell of row.cells) {
        if (cell === "") continue;
        const found = words.indexOf(" " + cell + " ", at);
        if (found < 0) {
          if (missing++ < 5) check(false, `${label}: "${row.label}" lacks its cell "${cell}" (${table.caption})`);
          break;
        }
        at = found + cell.length + 1;
      }
    }
  }
  if (missing > 5) check(false, `${label}: ${missing - 5} more headers or cells are not printed`);
}

function resolve(fromFile, href) {
  return path.resolve(path.dirname(fromFile), href.split("#")[0]);
}

// From the first page of a folder, next leads through every page of the
// folder in the index's order, and previous back again.
function checkChain(pages, order, folder, team) {
  const chain = (start, rel) => {
    const seen = [start];
    for (let at = start; ; ) {
      const step = pages.get(at).links.find((l) => l.rel === rel);
      if (!step) return seen;
      at = resolve(at, step.href);
      if (!pages.has(at) || seen.includes(at)) {
        check(false, `${team}: ${rel} from ${at} leads nowhere or back`);
        return seen;
      }
      seen.push(at);
    }
  };
  if (!check(order.length > 0, `${team}: no ${folder} page`)) return;
  const forward = chain(order[0], "next");
  check(JSON.stringify(forward) === JSON.stringify(order), `${team}: next goes ${forward.length} of ${order.length} ${folder} pages`);
  const back = chain(order[order.length - 1], "prev");
  check(
    JSON.stringify(back) === JSON.stringify([...order].reverse()),
    `${team}: previous goes ${back.length} of ${order.length} ${folder} pages`
  );
}

function checkLinks(site, pages, team) {
  const index = path.join(site, "index.html");
  const files = filesUnder(site);
  const fromIndex = new Set(pages.get(index).links.map((l) => resolve(index, l.href)));
  for (const folder of ["games", "players"]) {
    const inFolder = files.filter((f) => path.dirname(f) === path.join(site, folder));
    for (const f of inFolder) check(fromIndex.has(f), `${team}: ${path.relative(site, f)} is not linked from the index`);
    // The index's order: its list of the folder's pages.
    const order = [];
    for (const l of pages.get(index).links) {
      const target = resolve(index, l.href);
      if (l.where === "contents" && path.dirname(target) === path.join(site, folder) && !order.includes(target))
        order.push(target);
    }
    check(order.length === inFolder.length, `${team}: the index lists ${order.length} of ${inFolder.length} ${folder} pages`);
    checkChain(pages, order, folder, team);
  }
  const analysis = files.filter((f) => path.dirname(f) === site && f !== index);
  for (const [file, page] of pages) {
    const header = new Set(page.links.filter((l) => l.where === "header").map((l) => resolve(file, l.href)));
    for (const wanted of [index, ...analysis])
      check(header.has(wanted), `${team}: the header of ${path.relative(site, file)} does not link ${path.relative(site, wanted)}`);
    for (const l of page.links) check(fs.existsSync(resolve(file, l.href)), `${team}: ${path.relative(site, file)} links ${l.href}, which is not there`);
  }
}

async function main() {
  if (process.argv.length < 4) {
    console.log("usage: node siteChecks.mjs HOOPTALLY_REPORT SAMPLE_DIR");
    return 2;
  }
  const tool = path.resolve(process.argv[2]);
  const sample = path.resolve(process.argv[3]);
  const t = tools();
  const started = Date.now();
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "hooptally-site-checks-"));
  let browser = null;
  let pageCount = 0;
  try {
    const sites = [];
    for (const [n, team] of teamNames(sample).entries()) {
      const site = path.join(scratch, "site" + n);
      // From a folder without a settings file: the built-in options.
      execFileSync(tool, ["--dir", sample, "site", team, "--out", site], { cwd: scratch, stdio: "inherit" });
      sites.push({ team, site, files: filesUnder(site) });
    }
    const allFiles = sites.flatMap((s) => s.files);
    const game = allFiles.find((f) => f.includes(path.sep + "games" + path.sep));
    const planted = plantHeadingSkip(game, path.join(scratch, "planted"));

    const errors = vnuErrors(t, planted ? [...allFiles, planted] : allFiles);
    if (errors) {
      for (const f of allFiles) check(errors.get(f).length === 0, `vnu: ${f}: ${errors.get(f).slice(0, 3).join("; ")}`);
      if (planted) check(errors.get(planted).some((e) => /skipping/.test(e)), "vnu let the planted heading skip pass");
    }

    const userDataDir = path.join(scratch, "profile");
    const args = [
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-default-browser-check",
      "--hide-scrollbars",
      "--mute-audio",
      "--user-data-dir=" + userDataDir,
    ];
    // The browser's sandbox does not run as root.
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    browser = await t.puppeteer.launch({ executablePath: t.chromium, ignoreDefaultArgs: true, args, pipe: true });
    // Two tabs at a time: a machine of two cores checks two pages at once.
    const tabs = [];
    for (let i = 0; i < Math.min(2, os.cpus().length); i++) {
      const page = await browser.newPage();
      // Nothing but the page itself is fetched.
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        const url = request.url();
        if (url.startsWith("file:") || url.startsWith("data:")) request.continue();
        else {
          check(false, "a page asked for " + url);
          request.abort();
        }
      });
      tabs.push({ page, pdf: path.join(scratch, `page${i}.pdf`) });
    }

    const visit = async (tab, file, label) => {
      const { page } = tab;
      await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 1 });
      await page.goto(pathToFileURL(file).href, { waitUntil: "load" });
      const wide = await axeViolations(page, t.axeSource);
      const content = await page.evaluate(readPage);
      await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      const narrow = await axeViolations(page, t.axeSource);
      const phone = await page.evaluate(phoneView);
      return { wide, narrow, phone, ...content, label };
    };

    const checkPage = async (tab, file, label) => {
      const p = await visit(tab, file, label);
      check(p.wide.length === 0, `${label}: axe at 1280 pixels: ${p.wide.join("; ")}`);
      check(p.narrow.length === 0, `${label}: axe at 360 pixels: ${p.narrow.join("; ")}`);
      check(p.phone.scrollWidth <= p.phone.width, `${label}: at 360 pixels the page is ${p.phone.scrollWidth} wide`);
      check(
        p.phone.outside.length === 0,
        `${label}: at 360 pixels chart text leaves the screen: ${p.phone.outside.slice(0, 3).join(" | ")}`
      );
      await tab.page.emulateMediaType("print");
      for (const format of ["Letter", "A4"]) {
        fs.writeFileSync(tab.pdf, await tab.page.pdf({ format, printBackground: false }));
        const text = execFileSync(t.pdftotext, ["-layout", tab.pdf, "-"], { encoding: "utf8" });
        checkPrinted(text, p.tables, `${label} on ${format}`);
      }
      await tab.page.emulateMediaType(null);
      return p;
    };

    if (planted) {
      const p = await visit(tabs[0], planted, "planted page");
      check(p.wide.some((v) => v.startsWith("heading-order")), "axe let the planted heading skip pass");
    }

    for (const { team, site, files } of sites) {
      const pages = new Map();
      const queue = [...files];
      await Promise.all(
        tabs.map(async (tab) => {
          for (let file = queue.shift(); file; file = queue.shift()) {
            pages.set(file, await checkPage(tab, file, team + " " + path.relative(site, file)));
            pageCount++;
          }
        })
      );
      checkLinks(site, pages, team);
    }
  } finally {
    if (browser) await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  check(pageCount > 40, `only ${pageCount} pages were checked`);
  console.log(`${pageCount} pages checked in ${((Date.now() - started) / 1000).toFixed(1)} s, ${failures.length} failures`);
  return failures.length ? 1 : 0;
}

main().then(
  (status) => process.exit(status),
  (error) => {
    console.log("FAIL: " + (error && error.stack ? error.stack : error));
    process.exit(1);
  }
);
