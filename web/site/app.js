'use strict';
// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web app: it draws the scenes the app sends, delivers taps, keys and
// the back gesture, and keeps the one wake-up timer the platform asks for. Besides it does
// only what a view does with its own size: it asks the app for the layout rules of the
// window's size, shows the scroll cue while an option lies below the fold, boxes a table too
// wide for its column, and opens a picture over the whole window. It decides nothing about
// what the app shows, and writes no word of its own.
(function () {
  const root = document.getElementById('app');
  // A modifier pressed alone is not a key the app takes.
  const modifiers = new Set(['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock']);
  let wakeTimer = 0;
  let toFocus = null;
  let left = false;
  let started = false;

  function create(vnode) {
    if (typeof vnode === 'string') return document.createTextNode(vnode);
    const [tag, attributes, ...children] = vnode;
    const element = document.createElement(tag);
    setAttributes(element, {}, attributes);
    if ('html' in attributes) setHtml(element, attributes.html);
    else for (const child of children) element.appendChild(create(child));
    element.vattributes = attributes;
    if (attributes['data-focus']) toFocus = element;
    return element;
  }

  // A file of the site by its path; the one-file copy carries its files inside it.
  function fileUrl(path) {
    return (window.latihanFiles && window.latihanFiles[path]) || path;
  }

  function setHtml(element, html) {
    element.innerHTML = html;
    if (window.latihanFiles) {
      for (const image of element.querySelectorAll('image[href]')) image.setAttribute('href', fileUrl(image.getAttribute('href')));
    }
  }

  function setAttributes(element, old, attributes) {
    for (const name in old) {
      if (name !== 'html' && !(name in attributes)) element.removeAttribute(name);
    }
    for (const name in attributes) {
      if (name === 'html' || old[name] === attributes[name]) continue;
      element.setAttribute(name, name === 'src' ? fileUrl(attributes[name]) : attributes[name]);
    }
  }

  // The first screen was drawn into the page before the app ran: its elements are taken over
  // where they match the drawing, so nothing the student already sees is made again.
  function adopt(node, vnode) {
    if (typeof vnode === 'string' || node.nodeType !== Node.ELEMENT_NODE) return;
    const [tag, attributes, ...children] = vnode;
    if (node.localName !== tag) return;
    const standing = {};
    for (const name of node.getAttributeNames()) standing[name] = node.getAttribute(name);
    if ('html' in attributes) {
      if (node.innerHTML === attributes.html) standing.html = attributes.html;
    } else {
      children.forEach((child, index) => {
        if (node.childNodes[index]) adopt(node.childNodes[index], child);
      });
    }
    node.vattributes = standing;
  }

  // `renew`: the element stands for another screen now, and its focus is taken anew. A 0 is an
  // element the page shows as it is.
  function patch(parent, node, vnode, renew = false) {
    if (vnode === 0) return;
    const fresh = () => {
      const made = create(vnode);
      if (node) parent.replaceChild(made, node);
      else parent.appendChild(made);
    };
    if (typeof vnode === 'string') {
      if (node && node.nodeType === Node.TEXT_NODE) {
        if (node.data !== vnode) node.data = vnode;
      } else {
        fresh();
      }
      return;
    }
    const [tag, attributes, ...children] = vnode;
    const old = node && node.vattributes;
    if (!old || node.localName !== tag) {
      fresh();
      return;
    }
    // A new key is a new screen in the same element: it starts scrolled to the top.
    if (old['data-key'] !== attributes['data-key']) {
      startOver(node);
      renew = true;
    }
    setAttributes(node, old, attributes);
    if (attributes['data-focus'] && (renew || !old['data-focus'])) toFocus = node;
    if ('html' in attributes) {
      if (old.html !== attributes.html) setHtml(node, attributes.html);
    } else {
      if ('html' in old) node.textContent = '';
      patchChildren(node, children, renew);
    }
    node.vattributes = attributes;
  }

  // The scrollers the student moved, put back to the top when their screen is another; before
  // the element is patched, while the page is still laid out, so no layout is forced for it.
  const scrolled = new Set();
  function startOver(node) {
    for (const scroller of scrolled) {
      if (scroller.isConnected && !node.contains(scroller)) continue;
      scrolled.delete(scroller);
      if (scroller.isConnected) scroller.scrollTop = 0;
    }
    if (node.contains(document.activeElement)) document.activeElement.blur();
  }

  function patchChildren(element, children, renew = false) {
    children.forEach((child, index) => patch(element, element.childNodes[index], child, renew));
    while (element.childNodes.length > children.length) element.removeChild(element.lastChild);
  }

  // A package's file on its way: input waits for it, as a tap may need the package read.
  let arriving = null;

  function call(name, ...args) {
    if (left || !started) return;
    if (arriving) {
      arriving.then(() => call(name, ...args));
      return;
    }
    if (args.length) Module.ccall(name, null, args.map((arg) => typeof arg), args);
    else Module['_' + name]();
  }

  // The app's layout rules for the window's size, as custom properties the stylesheet reads.
  function applyLayout() {
    const style = Module.ccall('latihanLayout', 'string', ['number', 'number'],
      [Math.round(innerWidth), Math.round(innerHeight)]);
    if (document.documentElement.getAttribute('style') !== style) document.documentElement.setAttribute('style', style);
  }

  // The scroll cue shows while an option of the question lies below the body's visible part.
  // The browser tells after laying out the frame, so a tap never waits on a layout for it;
  // the root reaches far above the body, so only an option below it is not wholly inside.
  let cueWatch = null;
  function watchScrollCue() {
    if (cueWatch) cueWatch.disconnect();
    cueWatch = null;
    const cue = root.querySelector('[data-cue]');
    if (!cue) return;
    const body = cue.closest('main');
    // A cue just made waits for the browser's word, rather than showing for a frame in vain.
    if (!cue.watched) cue.hidden = true;
    cue.watched = true;
    const below = new Set();
    cueWatch = new IntersectionObserver((entries) => {
      for (const entry of entries) {
        if (entry.intersectionRatio < 1) below.add(entry.target);
        else below.delete(entry.target);
      }
      if (cue.hidden !== !below.size) cue.hidden = !below.size;
    }, { root: body, rootMargin: '100000px 0px 2px 0px', threshold: 1 });
    for (const option of body.querySelector('.options').children) cueWatch.observe(option);
  }

  // Brings the options into view, with the paragraph that asks where it stands above them:
  // from their top, or where they are taller than the body, on to its end.
  function scrollToOptions(cue) {
    const body = cue.closest('main');
    const options = body.querySelector('.ask') || body.querySelector('.options');
    const offset = options.getBoundingClientRect().top - body.getBoundingClientRect().top;
    body.scrollTop += offset > 8 ? offset - 8 : body.scrollHeight;
  }

  // A bank table wider than its column scrolls sideways in a box of its own, named and with
  // its cue while there is more of it to see; the page itself never scrolls sideways. Its
  // width is read once the frame is laid out, before it is painted.
  let tableWatch = null;
  function boxWideTables() {
    if (tableWatch) tableWatch.disconnect();
    tableWatch = null;
    const app = root.firstElementChild;
    const tables = root.querySelectorAll('table');
    if (!app || !app.dataset || !tables.length) return;
    tableWatch = new ResizeObserver((entries) => {
      const boxes = new Set(entries.map((entry) => entry.target.closest('.table-box')));
      for (const box of boxes) sizeTableBox(box);
    });
    for (const table of tables) {
      let box = table.parentElement;
      if (!box.classList.contains('table-box')) {
        box = document.createElement('div');
        box.className = 'table-box';
        table.replaceWith(box);
        box.appendChild(table);
        const cue = document.createElement('p');
        cue.className = 'table-cue';
        cue.hidden = true;
        cue.textContent = app.dataset.tableCue;
        box.after(cue);
        box.tableName = app.dataset.tableName;
      }
      tableWatch.observe(box);
      tableWatch.observe(table);
    }
  }

  function sizeTableBox(box) {
    const wide = box.scrollWidth > box.clientWidth + 1;
    if (wide) {
      box.setAttribute('role', 'region');
      box.setAttribute('aria-label', box.tableName);
      box.tabIndex = 0;
    } else {
      box.removeAttribute('role');
      box.removeAttribute('aria-label');
      box.removeAttribute('tabindex');
    }
    const cue = box.nextElementSibling;
    const hidden = !wide || box.scrollLeft + box.clientWidth >= box.scrollWidth - 1;
    if (cue.hidden !== hidden) cue.hidden = hidden;
  }

  // What the student scrolled: a table box updates its cue, any other is marked as moved.
  function onScroll(event) {
    const scroller = event.target;
    if (scroller.nodeType !== Node.ELEMENT_NODE) return;
    if (scroller.classList.contains('table-box')) sizeTableBox(scroller);
    else if (scroller.scrollTop > 0) scrolled.add(scroller);
    else scrolled.delete(scroller);
  }

  // Where the sheet's cells scroll (a phone's strip), the current one stays in view; without
  // one (the score) the strip shows its first rows.
  function showCurrentCell() {
    const cells = root.querySelector('.cells');
    if (!cells || cells.scrollHeight <= cells.clientHeight) return;
    const current = cells.querySelector('.cell.current');
    if (!current) {
      cells.scrollTop = 0;
      return;
    }
    const box = cells.getBoundingClientRect();
    const cell = current.getBoundingClientRect();
    if (cell.top < box.top) cells.scrollTop += Math.floor(cell.top - box.top);
    else if (cell.bottom > box.bottom) cells.scrollTop += Math.ceil(cell.bottom - box.bottom);
  }

  // The next question's picture, fetched, decoded and drawn once at the size it will be shown
  // at, once this screen is painted, so that the tap which brings it spends nothing on it.
  let ahead = null;
  function fetchAhead(file) {
    if (!file || (ahead && ahead.dataset.file === file)) return;
    const image = new Image();
    image.dataset.file = file;
    ahead = image;
    requestAnimationFrame(() => setTimeout(() => {
      if (ahead !== image) return;
      image.src = fileUrl(file);
      image.decode().then(() => drawAtShownSize(image), () => {});
    }, 0));
  }

  // A picture's own document is laid out for the size it is drawn at: drawn here once at the
  // size it will be shown at, the tap's paint finds it laid out already.
  function drawAtShownSize(image) {
    const box = ahead === image && image.naturalHeight && pictureBox(image.naturalWidth / image.naturalHeight);
    if (!box) return;
    const canvas = document.createElement('canvas');
    // A little roomier than the picture on the side it does not fill: the picture's own
    // proportions size that side, as they do on the page.
    canvas.width = box.byWidth ? box.width : Math.ceil(box.width) + 1;
    canvas.height = box.byWidth ? Math.ceil(box.height) + 1 : box.height;
    canvas.getContext('2d').drawImage(image, 0, 0);
  }

  // Where a question's picture stands (style.css): every question with one is laid out wide,
  // the picture filling the content's column, the first of two 24px apart when side by side,
  // less its 1px border, and no taller than 60vh less that border; the whole picture shows.
  function pictureBox(ratio) {
    const body = root.querySelector('main');
    if (!body) return null;
    const padding = getComputedStyle(body);
    const layout = getComputedStyle(document.documentElement);
    const room = body.clientWidth - parseFloat(padding.paddingLeft) - parseFloat(padding.paddingRight);
    const column = Math.min(room, parseFloat(layout.getPropertyValue('--wide-column')));
    const sideBySide = layout.getPropertyValue('--wide-split').trim().split(/\s+/).length > 1;
    const border = 2;
    const width = Math.floor(sideBySide ? (column - 24) / 2 : column) - border;
    const height = Math.round(innerHeight * 0.6) - border;
    if (width <= 0 || height <= 0) return null;
    return width / ratio <= height ? { byWidth: true, width, height: width / ratio }
      : { byWidth: false, width: height * ratio, height };
  }

  const openPicture = () => root.querySelector('.full-picture:not([hidden])');

  function showPicture(opener) {
    const full = opener.parentElement.querySelector('.full-picture');
    full.hidden = false;
    full.focus({ preventScroll: true });
  }

  function closePicture(full) {
    full.hidden = true;
    full.parentElement.querySelector('[data-picture="open"]').focus({ preventScroll: true });
  }

  const latihan = {
    render(scene) {
      if (!started) applyLayout();
      started = true;
      const drawing = JSON.parse(scene);
      if (root.firstChild && !root.firstChild.vattributes) adopt(root.firstChild, drawing);
      patchChildren(root, [drawing]);
      // A prompt that opens below the fold (the retry's) is brought into view with its focus.
      if (toFocus && toFocus.isConnected) {
        toFocus.focus({ preventScroll: true });
        toFocus.scrollIntoView({ block: 'nearest' });
      }
      toFocus = null;
      boxWideTables();
      watchScrollCue();
      // Read once the frame is laid out, so a tap forces no layout of its own.
      requestAnimationFrame(showCurrentCell);
      fetchAhead(drawing[1]['data-next-picture']);
    },
    // Only the clock moved: its element alone is patched.
    renderClock(clock) {
      const node = root.querySelector('[data-part="clock"]');
      if (node) patch(node.parentNode, node, JSON.parse(clock));
    },
    wakeAfter(delayMs) {
      clearTimeout(wakeTimer);
      // A timeout may fire a fraction of a millisecond before its deadline on the clock the
      // platform reads; a wake-up that early finds nothing due and costs a second one.
      // It is the app's own timer: it runs from start-up on, before the first drawing too.
      wakeTimer = setTimeout(() => {
        wakeTimer = 0;
        if (!left) Module._latihanWake();
      }, Math.ceil(delayMs) + 1);
    },
    // The app's start-up goes on in the next turn, so input and painting come between its parts.
    startOn() {
      setTimeout(() => Module._latihanStartNext(), 0);
    },
    // The chosen package is read after its first screen is painted, a step per turn.
    readChosen() {
      requestAnimationFrame(() => latihan.readOn());
    },
    readOn() {
      setTimeout(() => call('latihanReadChosen'), 0);
    },
    // The wasm leaves the packages' files out: the chosen one is fetched, the browser's cache
    // keeping it for offline use, and written into the buffer the app gives for it.
    fetchPackage(path) {
      arriving = fetch(fileUrl(path))
        .then((response) => {
          if (!response.ok) throw new Error(`${path}: ${response.status}`);
          return response.arrayBuffer();
        })
        .then((buffer) => {
          arriving = null;
          if (left) return;
          // The buffer may grow the wasm's memory: its view is taken after.
          const at = Module._latihanFileBuffer(buffer.byteLength);
          Module.HEAPU8.set(new Uint8Array(buffer), at);
          Module._latihanFileReceived();
        }, () => {
          arriving = null;
          if (!left) Module._latihanFileFailed();
        });
    },
    cancelWake() {
      clearTimeout(wakeTimer);
      wakeTimer = 0;
    },
    leave(title, heading, message) {
      left = true;
      latihan.cancelWake();
      const said = document.createElement('div');
      said.setAttribute('role', 'status');
      said.append(Object.assign(document.createElement('h1'), { textContent: heading }),
        Object.assign(document.createElement('p'), { textContent: message }));
      const main = document.createElement('main');
      main.className = 'left';
      main.appendChild(said);
      root.replaceChildren(main);
      document.title = title;
      window.close();
    },
    fail(message) {
      const text = document.createElement('p');
      text.className = 'loading';
      text.textContent = message;
      const main = document.createElement('main');
      main.appendChild(text);
      root.replaceChildren(main);
    },
  };

  root.addEventListener('click', (event) => {
    const full = event.target.closest('[data-picture="close"]');
    if (full) {
      closePicture(full);
      return;
    }
    const opener = event.target.closest('[data-picture="open"]');
    if (opener) {
      showPicture(opener);
      return;
    }
    const cue = event.target.closest('[data-cue]');
    if (cue) {
      scrollToOptions(cue);
      return;
    }
    const cell = event.target.closest('[data-page]');
    if (cell) {
      call('latihanTapCell', Number(cell.getAttribute('data-page')));
      return;
    }
    const target = event.target.closest('[data-tap]');
    if (target) call('latihanTap', target.getAttribute('data-tap'));
  });
  root.addEventListener('scroll', onScroll, true);
  window.addEventListener('resize', () => {
    if (!started || left) return;
    applyLayout();
    requestAnimationFrame(showCurrentCell);
  });

  // Every key-down goes to the app, as the window takes them, and does nothing else; only
  // Escape over a picture opened full-window closes the picture instead.
  document.addEventListener('keydown', (event) => {
    if (left || modifiers.has(event.key)) return;
    event.preventDefault();
    event.stopPropagation();
    const full = openPicture();
    if (full && event.key === 'Escape') closePicture(full);
    else call('latihanKey');
  }, true);

  // The phone's back gesture: one history entry of our own catches it; it closes a picture
  // opened full-window, or else opens the current dialog, and the entry is put back so the
  // next gesture is caught too.
  history.replaceState({ latihan: 'base' }, '');
  history.pushState({ latihan: 'guard' }, '');
  window.addEventListener('popstate', () => {
    if (left) return;
    history.pushState({ latihan: 'guard' }, '');
    const full = openPicture();
    if (full) closePicture(full);
    else call('latihanKey');
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  window.Module = { latihan };
  // The app's code is asked for once the page has loaded and the browser has shown its largest
  // paint, so that neither the code's download nor its handling comes before the first screen's
  // paint. A browser that reports no such paint asks a frame after the load, or a second after
  // it when no paint is reported. The one file holds its code inside.
  let asked = false;
  function askForCode() {
    if (asked || window.latihanFiles) return;
    asked = true;
    const code = document.createElement('script');
    code.src = 'latihan.js';
    document.body.appendChild(code);
  }
  const reportsPaints = (PerformanceObserver.supportedEntryTypes || []).includes('largest-contentful-paint');
  let loaded = false;
  let painted = false;
  const askOnceShown = () => {
    if (loaded && painted) askForCode();
  };
  if (reportsPaints) {
    const paints = new PerformanceObserver(() => {
      paints.disconnect();
      painted = true;
      askOnceShown();
    });
    paints.observe({ type: 'largest-contentful-paint' });
  }
  window.addEventListener('load', () => {
    loaded = true;
    if (!reportsPaints) {
      requestAnimationFrame(() => setTimeout(askForCode, 0));
      return;
    }
    askOnceShown();
    setTimeout(askForCode, 1000);
  });
})();
