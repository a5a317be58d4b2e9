// The window sizes the browser game is tried at: CSS viewport sizes of popular
// phones, tablets and desktop windows, and a seeded generator of further ones.
// Plain data and functions, no browser driver in here, so every driver uses
// the same list.
//
//   devices: [{ name, width, height, dpr, ppi }]
//     width and height are the CSS viewport (window.innerWidth/innerHeight) as
//     the page sees it, dpr its devicePixelRatio, ppi the screen's device
//     pixels per inch (a desktop's at a common size of its panel), for
//     sizes on the glass in millimetres. "with bars" sizes are what
//     the page gets below the browser's address and tool bars; the others are
//     the whole screen (a page added to the home screen, full screen, or a
//     browser that hid its bars on scrolling).
//   sweep(seed, n): n further sizes { name, width, height, dpr } drawn from a
//     seed (a 32-bit unsigned integer); the same seed gives the same sizes.
//   seedFromEnv(env = process.env): the seed in TT_SEED when it is set, else a
//     fresh one. Print it with the results, so a failure can be replayed with
//     TT_SEED=<seed>.

const portrait = [
  // Phones
  ['iPhone SE (2nd/3rd gen)', 375, 667, 2, 326],
  ['iPhone SE (2nd/3rd gen), Safari with bars', 375, 553, 2, 326],
  ['iPhone SE (1st gen)', 320, 568, 2, 326],
  ['iPhone SE (1st gen), Safari with bars', 320, 454, 2, 326],
  ['iPhone 8 Plus', 414, 736, 3, 401],
  ['iPhone 8 Plus, Safari with bars', 414, 622, 3, 401],
  ['iPhone 11 / XR', 414, 896, 2, 326],
  ['iPhone 11 / XR, Safari with bars', 414, 715, 2, 326],
  ['iPhone 12 mini / 13 mini', 375, 812, 3, 476],
  ['iPhone 12 mini / 13 mini, Safari with bars', 375, 635, 3, 476],
  ['iPhone 12 / 13 / 14', 390, 844, 3, 460],
  ['iPhone 12 / 13 / 14, Safari with bars', 390, 664, 3, 460],
  ['iPhone 14 Pro / 15', 393, 852, 3, 460],
  ['iPhone 14 Pro / 15, Safari with bars', 393, 659, 3, 460],
  ['iPhone 14 Plus', 428, 926, 3, 458],
  ['iPhone 15 Pro Max', 430, 932, 3, 460],
  ['iPhone 15 Pro Max, Safari with bars', 430, 739, 3, 460],
  ['iPhone 16 Pro', 402, 874, 3, 460],
  ['iPhone 16 Pro Max', 440, 956, 3, 460],
  ['Pixel 7 / 8', 412, 915, 2.625, 416],
  ['Pixel 7 / 8, Chrome with bars', 412, 839, 2.625, 416],
  ['Pixel 5', 393, 851, 2.75, 432],
  ['Pixel 5, Chrome with bars', 393, 727, 2.75, 432],
  ['Pixel 7 Pro', 412, 892, 3.5, 512],
  ['Nexus 5X', 412, 732, 2.625, 424],
  ['Nexus 6P', 412, 732, 3.5, 518],
  ['Galaxy S8 / S9', 360, 740, 4, 570],
  ['Galaxy S8 / S9, Chrome with bars', 360, 628, 4, 570],
  ['Galaxy S20 Ultra', 412, 915, 3.5, 511],
  ['Galaxy S21 / S22', 360, 800, 3, 421],
  ['Galaxy S24, Chrome with bars', 360, 780, 3, 416],
  ['Galaxy A51 / A71', 412, 914, 2.625, 405],
  ['Galaxy A55', 480, 1040, 2.25, 390],
  ['Galaxy S5 / Moto G4', 360, 640, 3, 432],
  ['Galaxy S III', 360, 640, 2, 306],
  ['Xperia 1', 411, 960, 4, 643],
  ['Redmi Note 10', 393, 873, 2.75, 409],
  ['Galaxy Z Fold 5, folded', 344, 882, 2.625, 402],
  ['Surface Duo', 540, 720, 2.5, 401],
  // Tablets
  ['iPad mini (6th gen)', 744, 1133, 2, 326],
  ['iPad mini (6th gen), Safari with bars', 744, 1058, 2, 326],
  ['iPad mini 4 / 5', 768, 1024, 2, 326],
  ['iPad mini 4 / 5, Safari with bars', 768, 954, 2, 326],
  ['iPad (9th gen)', 810, 1080, 2, 264],
  ['iPad (9th gen), Safari with bars', 810, 1010, 2, 264],
  ['iPad Air / iPad (10th gen)', 820, 1180, 2, 264],
  ['iPad Air / iPad (10th gen), Safari with bars', 820, 1106, 2, 264],
  ['iPad Pro 11"', 834, 1194, 2, 264],
  ['iPad Pro 12.9"', 1024, 1366, 2, 264],
  ['iPad Pro 12.9", Safari with bars', 1024, 1292, 2, 264],
  ['Galaxy Tab S4', 712, 1138, 2.25, 287],
  ['Galaxy Tab S7 / Nexus 10', 800, 1280, 2, 274],
  ['Galaxy Tab S8, Chrome with bars', 753, 1123, 2.25, 274],
  ['Nexus 7', 600, 960, 2, 323],
  ['Fire 7', 600, 1024, 1, 171],
  ['Fire HD 8 / Lenovo Tab M10', 800, 1280, 1.5, 189],
  ['Android tablet (1280 x 800 panel)', 800, 1280, 1, 149],
  // A narrow desktop browser window
  ['Desktop window, narrow', 447, 915, 1, 96],
];

const landscape = [
  ['iPhone SE (2nd/3rd gen), landscape', 667, 375, 2, 326],
  ['iPhone SE (2nd/3rd gen), landscape, Safari with bars', 667, 331, 2, 326],
  ['iPhone 12 / 13 / 14, landscape', 844, 390, 3, 460],
  ['iPhone 12 / 13 / 14, landscape, Safari with bars', 750, 340, 3, 460],
  ['iPhone 15 Pro Max, landscape', 932, 430, 3, 460],
  ['Pixel 7 / 8, landscape', 915, 412, 2.625, 416],
  ['Pixel 7 / 8, landscape, Chrome with bars', 863, 360, 2.625, 416],
  ['Pixel 5, landscape', 851, 393, 2.75, 432],
  ['Galaxy S8 / S9, landscape', 740, 360, 4, 570],
  ['Galaxy S21 / S22, landscape', 800, 360, 3, 421],
  ['iPad mini (6th gen), landscape', 1133, 744, 2, 326],
  ['iPad mini (6th gen), landscape, Safari with bars', 1133, 674, 2, 326],
  ['iPad (9th gen), landscape', 1080, 810, 2, 264],
  ['iPad Air, landscape', 1180, 820, 2, 264],
  ['iPad Pro 12.9", landscape', 1366, 1024, 2, 264],
  ['Galaxy Tab S7, landscape', 1280, 800, 2, 274],
  ['Fire HD 8, landscape', 1280, 800, 1.5, 189],
  // Laptop and desktop windows
  ['Laptop 1366 x 768, Chrome with bars', 1366, 625, 1, 100],
  ['Laptop 1536 x 864 at 125 %', 1536, 864, 1.25, 141],
  ['Desktop 1920 x 1080, Chrome with bars', 1920, 969, 1, 92],
  ['MacBook Air 13"', 1440, 900, 2, 224],
  ['Chromebook 1280 x 800 at 150 %', 853, 533, 1.5, 130],
];

export const devices = [...portrait, ...landscape].map(([name, width, height, dpr, ppi]) => ({ name, width, height, dpr, ppi }));

// A small, fast generator with a 32-bit state (mulberry32).
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Pixel ratios browsers report: the common steps, and now and then an odd one
// from a page zoom (two decimals).
const ratios = [1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.625, 2.75, 3, 3.5, 4];

export function sweep(seed, n) {
  const next = generator(seed);
  const between = (lo, hi) => lo + Math.floor(next() * (hi - lo + 1));
  const out = [];
  for (let i = 0; i < n; i++) {
    const dpr = next() < 0.85 ? ratios[Math.floor(next() * ratios.length)] : Math.round((1 + next() * 3) * 100) / 100;
    // Mostly phone and tablet shapes, a quarter of them turned; the screen
    // no larger than real ones (2200 x 3200 device pixels).
    const short = between(280, Math.floor(Math.min(1100, 2200 / dpr)));
    const long = Math.min(Math.floor(3200 / dpr), Math.max(short + 1, Math.round(short * (1.2 + next() * 1.1))));
    const turned = next() < 0.25;
    const width = turned ? long : short, height = turned ? short : long;
    out.push({ name: `drawn #${i} (seed ${seed})`, width, height, dpr });
  }
  return out;
}

export function seedFromEnv(env = process.env) {
  const given = env.TT_SEED;
  if (given !== undefined && given !== '') {
    const seed = Number(given);
    if (!Number.isInteger(seed) || seed < 0 || seed > 0xffffffff) throw new Error(`TT_SEED must be a 32-bit unsigned integer, not ${given}`);
    return seed;
  }
  return Math.floor(Math.random() * 0x100000000) >>> 0;
}
