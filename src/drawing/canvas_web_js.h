// The JavaScript half of the web backend, as EM_JS functions: included once,
// by canvas_web.cpp, in Emscripten builds only.
//
// All state lives in one object, Module.nvgLayer, set up by nvg_js_install;
// the other functions are thin doors into it. A drawing operation is one
// call that reads its numbers from the wasm heap (offsets in
// canvas_web_layout.h). The bodies are joined into one line by the
// preprocessor, so every statement ends with a semicolon, and strings use
// double quotes only.
#pragma once

#include <emscripten.h>

EM_JS(void, nvg_js_install, (), {
  if (Module.nvgLayer) return;
  var L = {canvas: null, ctx: null, measurer: null, dpr: 1, left: 0, top: 0, cssWidth: -1, cssHeight: -1,
           images: {}, tiles: {}, filtered: false};
  Module.nvgLayer = L;
  var caps = ["butt", "round", "square"];
  var joins = {"1": "round", "3": "bevel", "4": "miter"};
  var baselines = ["top", "middle", "alphabetic", "bottom"];

  L.makeCanvas = function(w, h) {
    if (typeof OffscreenCanvas !== "undefined") return new OffscreenCanvas(w, h);
    var c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    return c;
  };

  L.colour = function(f, i) {
    return "rgba(" + Math.round(f[i] * 255) + "," + Math.round(f[i + 1] * 255) + "," +
           Math.round(f[i + 2] * 255) + "," + f[i + 3] + ")";
  };

  /* The layer's own canvas, right after #canvas, above it and below the
     page's inputs (z-index 100 and up); it never takes the pointer. */
  L.ensureCanvas = function() {
    if (L.canvas && L.canvas.isConnected) return true;
    if (typeof document === "undefined" || !document.body) return false;
    var c = document.getElementById("nvgCanvas");
    if (!c) {
      c = document.createElement("canvas");
      c.id = "nvgCanvas";
      c.style.position = "absolute";
      c.style.pointerEvents = "none";
      c.style.zIndex = "10";
      c.style.left = "0px";
      c.style.top = "0px";
      var base = document.getElementById("canvas");
      if (base && base.parentNode) base.parentNode.insertBefore(c, base.nextSibling);
      else document.body.appendChild(c);
    }
    L.canvas = c;
    L.ctx = c.getContext("2d");
    L.left = parseFloat(c.style.left) || 0;
    L.top = parseFloat(c.style.top) || 0;
    L.cssWidth = L.cssHeight = -1;
    return true;
  };

  /* Moves the layer onto #canvas's content box by the difference of their
     places on the page, whatever the containing blocks are. */
  L.place = function(w, h, dpr) {
    var c = L.canvas;
    var base = document.getElementById("canvas");
    if (base) {
      var b = base.getBoundingClientRect(), o = c.getBoundingClientRect();
      var dx = b.left + base.clientLeft - o.left, dy = b.top + base.clientTop - o.top;
      if (Math.abs(dx) > 0.01 || Math.abs(dy) > 0.01) {
        L.left += dx;
        L.top += dy;
        c.style.left = L.left + "px";
        c.style.top = L.top + "px";
      }
    }
    if (L.cssWidth !== w || L.cssHeight !== h) {
      c.style.width = w + "px";
      c.style.height = h + "px";
      L.cssWidth = w;
      L.cssHeight = h;
    }
    var bw = Math.max(1, Math.round(w * dpr)), bh = Math.max(1, Math.round(h * dpr));
    if (c.width !== bw || c.height !== bh) {
      c.width = bw;
      c.height = bh;
      L.ctx.nvgFont = null; /* resizing reset the context's font */
    }
  };

  L.begin = function(w, h, dpr) {
    if (!L.ensureCanvas()) return;
    L.place(w, h, dpr);
    L.dpr = dpr;
    L.clear();
  };

  L.clear = function() {
    var x = L.ctx;
    if (!x) return;
    x.setTransform(1, 0, 0, 1, 0, 0);
    x.clearRect(0, 0, L.canvas.width, L.canvas.height);
  };

  L.destroy = function() {
    if (L.canvas && L.canvas.parentNode) L.canvas.parentNode.removeChild(L.canvas);
    L.canvas = null;
    L.ctx = null;
  };

  L.setXform = function(x, f, i) {
    var d = L.dpr;
    x.setTransform(d * f[i], d * f[i + 1], d * f[i + 2], d * f[i + 3], d * f[i + 4], d * f[i + 5]);
  };

  /* Clips to the scissor at f[i] (transform, then half size); true when a
     save() is to be undone. */
  L.clip = function(x, f, i) {
    if (f[i + 6] < 0) return false;
    x.save();
    L.setXform(x, f, i);
    x.beginPath();
    x.rect(-f[i + 6], -f[i + 7], 2 * f[i + 6], 2 * f[i + 7]);
    x.clip();
    return true;
  };

  L.trace = function(x, f, p, n) {
    var e = p + n;
    x.beginPath();
    while (p < e) {
      var op = f[p];
      if (op === 0) { x.moveTo(f[p + 1], f[p + 2]); p += 3; }
      else if (op === 1) { x.lineTo(f[p + 1], f[p + 2]); p += 3; }
      else if (op === 2) { x.bezierCurveTo(f[p + 1], f[p + 2], f[p + 3], f[p + 4], f[p + 5], f[p + 6]); p += 7; }
      else { x.closePath(); p += 1; }
    }
  };

  /* A picture that does not repeat keeps its edge pixels at its edges, as a
     texture clamped to its edge does: a pattern of the picture alone would
     blend its rim with the transparent pixels around it, and a stretched
     picture would fade into what lies beneath. It is drawn from a copy with
     a border of one pixel that repeats the edge pixels. */
  L.withEdgeBorder = function(entry) {
    var w = entry.w, h = entry.h, s = entry.src;
    var c = L.makeCanvas(w + 2, h + 2), g = c.getContext("2d");
    g.imageSmoothingEnabled = false;
    var strips = [[0, 0, w, h, 1, 1], [0, 0, w, 1, 1, 0], [0, h - 1, w, 1, 1, h + 1], [0, 0, 1, h, 0, 1],
                  [w - 1, 0, 1, h, w + 1, 1], [0, 0, 1, 1, 0, 0], [w - 1, 0, 1, 1, w + 1, 0],
                  [0, h - 1, 1, 1, 0, h + 1], [w - 1, h - 1, 1, 1, w + 1, h + 1]];
    strips.forEach(function(r) { g.drawImage(s, r[0], r[1], r[2], r[3], r[4], r[5], r[2], r[3]); });
    return c;
  };

  L.pattern = function(x, entry, flags) {
    var mode = (flags & 2) ? ((flags & 4) ? "repeat" : "repeat-x") : ((flags & 4) ? "repeat-y" : "no-repeat");
    if (mode === "no-repeat") {
      x.translate(-1, -1);
      if (!entry.patterns[mode]) entry.patterns[mode] = x.createPattern(L.withEdgeBorder(entry), mode);
    }
    if (!entry.patterns[mode]) entry.patterns[mode] = x.createPattern(entry.src, mode);
    return entry.patterns[mode];
  };

  /* Sets the transform a paint is drawn in and returns its style, or null
     when there is nothing to draw yet (an image still decoding). The path is
     already traced in window coordinates, so changing the transform now
     moves only the paint. */
  L.paint = function(x, f, b) {
    var kind = f[b];
    if (kind === 0) {
      x.setTransform(L.dpr, 0, 0, L.dpr, 0, 0);
      return L.colour(f, b + 11);
    }
    L.setXform(x, f, b + 1);
    var g;
    if (kind === 1) {
      var h = f[b + 10] * 0.5;
      g = x.createLinearGradient(0, -h, 0, h);
    } else if (kind === 2) {
      g = x.createRadialGradient(0, 0, f[b + 7], 0, 0, f[b + 8]);
    }
    if (g) {
      g.addColorStop(0, L.colour(f, b + 11));
      g.addColorStop(1, L.colour(f, b + 15));
      return g;
    }
    if (kind === 3) {
      var t = L.tiles[f[b + 19]];
      if (!t) return null;
      L.tileSpace(x, f, b);
      return t.pattern;
    }
    var im = L.images[f[b + 19]];
    if (!im || !im.src) return null;
    var flags = f[b + 20];
    x.imageSmoothingEnabled = (flags & 32) === 0;
    x.globalAlpha = f[b + 14];
    x.transform(f[b + 7] / im.w, 0, 0, f[b + 8] / im.h, 0, 0);
    if (flags & 8) x.transform(1, 0, 0, -1, 0, im.h);
    return L.pattern(x, im, flags);
  };

  /* The transform in which the box tile's pixel (i, j) covers (i, j)-(i+1, j+1). */
  L.tileSpace = function(x, f, b) {
    var aligned = f[b + 37] !== 0;
    if (aligned) x.setTransform(1, 0, 0, 1, f[b + 35], f[b + 36]);
    else x.transform(f[b + 38], 0, 0, f[b + 39], f[b + 35], f[b + 36]);
    x.imageSmoothingEnabled = !aligned;
  };

  L.averageScale = function(x) {
    var m = x.getTransform();
    return (Math.hypot(m.a, m.c) + Math.hypot(m.b, m.d)) * 0.5 / L.dpr;
  };

  L.stroke = function(x, f, b, style) {
    var scale = f[b] === 0 ? 1 : L.averageScale(x);
    x.lineWidth = f[b + 30] / (scale > 0 ? scale : 1);
    x.lineCap = caps[f[b + 31]] || "butt";
    x.lineJoin = joins[f[b + 32]] || "miter";
    x.miterLimit = f[b + 33];
    x.strokeStyle = style;
    x.stroke();
  };

  /* A box gradient whose outer colour shows: the tile inside its rectangle,
     the outer colour around it, both only inside the path. */
  L.fillBoxWithOuter = function(x, f, b) {
    var t = L.tiles[f[b + 19]];
    if (!t) return;
    var big = 1e7;
    x.save();
    x.clip();
    L.setXform(x, f, b + 1);
    L.tileSpace(x, f, b);
    x.beginPath();
    x.rect(-big, -big, 2 * big, 2 * big);
    x.rect(0, 0, t.w, t.h);
    x.fillStyle = L.colour(f, b + 15);
    x.fill("evenodd");
    x.drawImage(t.canvas, 0, 0);
    x.restore();
  };

  L.drawPath = function(ptr) {
    var x = L.ctx;
    if (!x) return;
    var f = HEAPF32, b = ptr >> 2;
    if (L.filtered) { x.filter = "none"; L.filtered = false; }
    x.globalAlpha = 1;
    var clipped = L.clip(x, f, b + 21);
    x.setTransform(L.dpr, 0, 0, L.dpr, 0, 0);
    L.trace(x, f, b + 40, f[b + 34]);
    var stroke = f[b + 29] !== 0;
    if (f[b] === 3 && !stroke && f[b + 18] > 0) {
      L.fillBoxWithOuter(x, f, b);
    } else {
      var style = L.paint(x, f, b);
      if (style !== null && stroke) L.stroke(x, f, b, style);
      else if (style !== null) { x.fillStyle = style; x.fill("nonzero"); }
    }
    if (clipped) x.restore();
  };

  L.textState = function(x, f, h, font) {
    if (x.nvgFont !== font) { x.font = font; x.nvgFont = font; }
    x.textAlign = f[h + 12] === 0 ? "left" : (f[h + 12] === 1 ? "right" : "center");
    x.textBaseline = baselines[f[h + 13]] || "alphabetic";
    if ("letterSpacing" in x) x.letterSpacing = f[h + 14] + "px";
  };

  L.measureInto = function(x, text, out) {
    var m = x.measureText(text);
    var o = out >> 2;
    HEAPF32[o] = m.width;
    HEAPF32[o + 1] = m.fontBoundingBoxAscent || 0;
    HEAPF32[o + 2] = m.fontBoundingBoxDescent || 0;
  };

  L.drawText = function(hp, tp, len, fp, out) {
    var x = L.ctx;
    var text = UTF8ToString(tp, len);
    if (!x) { L.measureText(hp, tp, len, fp, out); return; }
    var f = HEAPF32, h = hp >> 2;
    L.textState(x, f, h, UTF8ToString(fp));
    var blur = f[h + 15];
    if (blur > 0 || L.filtered) { x.filter = blur > 0 ? "blur(" + blur + "px)" : "none"; L.filtered = blur > 0; }
    x.globalAlpha = 1;
    var clipped = L.clip(x, f, h + 16);
    L.setXform(x, f, h);
    x.fillStyle = L.colour(f, h + 8);
    x.fillText(text, f[h + 6], f[h + 7]);
    L.measureInto(x, text, out);
    if (clipped) x.restore();
  };

  L.measureText = function(hp, tp, len, fp, out) {
    if (!L.measurer) {
      if (typeof document === "undefined") return;
      L.measurer = document.createElement("canvas").getContext("2d");
    }
    L.textState(L.measurer, HEAPF32, hp >> 2, UTF8ToString(fp));
    L.measureInto(L.measurer, UTF8ToString(tp, len), out);
  };

  L.addFont = function(family, ptr, n) {
    if (typeof FontFace === "undefined" || typeof document === "undefined") return;
    var face = new FontFace(family, HEAPU8.slice(ptr, ptr + n).buffer);
    document.fonts.add(face);
    face.load().catch(function() {});
  };

  L.addEncodedImage = function(id, ptr, n) {
    var entry = {src: null, w: 0, h: 0, patterns: {}};
    L.images[id] = entry;
    if (typeof createImageBitmap === "undefined") return;
    createImageBitmap(new Blob([HEAPU8.slice(ptr, ptr + n)])).then(function(bitmap) {
      if (L.images[id] !== entry) { bitmap.close(); return; }
      entry.src = bitmap;
      entry.w = bitmap.width;
      entry.h = bitmap.height;
    }, function() {});
  };

  L.canvasWithPixels = function(w, h, ptr) {
    var c = L.makeCanvas(w, h);
    var pixels = new Uint8ClampedArray(HEAPU8.subarray(ptr, ptr + w * h * 4));
    c.getContext("2d").putImageData(new ImageData(pixels, w, h), 0, 0);
    return c;
  };

  L.setPixels = function(id, w, h, ptr) {
    var old = L.images[id];
    if (old && old.src && old.src.close) old.src.close();
    L.images[id] = {src: L.canvasWithPixels(w, h, ptr), w: w, h: h, patterns: {}};
  };

  L.deleteImage = function(id) {
    var entry = L.images[id];
    if (entry && entry.src && entry.src.close) entry.src.close();
    delete L.images[id];
  };

  L.addTile = function(id, w, h, ptr) {
    var c = L.canvasWithPixels(w, h, ptr);
    var owner = L.ctx || c.getContext("2d");
    L.tiles[id] = {canvas: c, w: w, h: h, pattern: owner.createPattern(c, "no-repeat")};
  };
});

EM_JS(void, nvg_js_begin, (float width, float height, float ratio), { Module.nvgLayer.begin(width, height, ratio); });
EM_JS(void, nvg_js_clear, (), { Module.nvgLayer.clear(); });
EM_JS(double, nvg_js_device_pixel_ratio, (), { return window.devicePixelRatio || 1; });
EM_JS(void, nvg_js_destroy, (), { Module.nvgLayer.destroy(); });
EM_JS(void, nvg_js_draw_path, (const float* block), { Module.nvgLayer.drawPath(block); });
EM_JS(void, nvg_js_draw_text, (const float* block, const char* text, int length, const char* font, float* out), {
  Module.nvgLayer.drawText(block, text, length, font, out);
});
EM_JS(void, nvg_js_measure_text, (const float* block, const char* text, int length, const char* font, float* out), {
  Module.nvgLayer.measureText(block, text, length, font, out);
});
EM_JS(void, nvg_js_add_font, (const char* family, const unsigned char* bytes, int size), {
  Module.nvgLayer.addFont(UTF8ToString(family), bytes, size);
});
EM_JS(void, nvg_js_add_image, (int id, const unsigned char* bytes, int size), {
  Module.nvgLayer.addEncodedImage(id, bytes, size);
});
EM_JS(void, nvg_js_set_pixels, (int id, int width, int height, const unsigned char* rgba), {
  Module.nvgLayer.setPixels(id, width, height, rgba);
});
EM_JS(void, nvg_js_delete_image, (int id), { Module.nvgLayer.deleteImage(id); });
EM_JS(int, nvg_js_image_size, (int id, int* out), {
  var entry = Module.nvgLayer.images[id];
  if (!entry || !entry.src) return 0;
  HEAP32[out >> 2] = entry.w;
  HEAP32[(out >> 2) + 1] = entry.h;
  return 1;
});
EM_JS(void, nvg_js_add_tile, (int id, int width, int height, const unsigned char* rgba), {
  Module.nvgLayer.addTile(id, width, height, rgba);
});
EM_JS(void, nvg_js_delete_tile, (int id), { delete Module.nvgLayer.tiles[id]; });
