// Reading aloud through the browser's own speech synthesis (the Web Speech
// API): each text in the game's language, in a voice of the device for that
// language where it has one. The voices are the device's: nothing is fetched.
const synth = globalThis.speechSynthesis;
const Utterance = globalThis.SpeechSynthesisUtterance;
// What the page handed to the synthesis, for tests.
export const speechStats = { calls: [] };

// Engines fill their voice list a while after the page first asks (Firefox
// adds the speech service's voices one module at a time), and some never say
// they have none: a language without a voice this long after the first asking
// counts as having none.
const voicesWaitMs = 3000;
let askedAt = null;

// The device's voice for each language asked about, found again when the
// engine's list changes: Chromium lists thousands, too many to search each frame.
const chosen = new Map();
if (synth) synth.addEventListener?.('voiceschanged', () => chosen.clear());

function voiceFor(lang) {
  if (chosen.has(lang)) return chosen.get(lang);
  const ofLang = synth.getVoices().filter((v) => v.lang.toLowerCase().replace('_', '-').split('-')[0] === lang);
  const voice = ofLang.find((v) => v.default) || ofLang.find((v) => v.localService) || ofLang[0];
  // No voice is kept as an answer only once the list had time to fill.
  if (voice || (askedAt !== null && performance.now() - askedAt > voicesWaitMs)) chosen.set(lang, voice);
  return voice;
}

// 0 while the device's voices are still unknown, 1 a voice for the language, 2 none.
export function speechVoice(lang) {
  if (!synth || !Utterance) return 2;
  if (voiceFor(lang)) return 1;
  askedAt ??= performance.now();
  return performance.now() - askedAt > voicesWaitMs ? 2 : 0;
}

// Speaks a text at volume 0..1, cutting off what was being spoken.
export function speechSay(text, lang, volume) {
  const call = { text, lang, volume, voice: null, started: false };
  if (speechStats.calls.length < 1000) speechStats.calls.push(call);
  if (!synth || !Utterance) return;
  synth.cancel();
  const u = new Utterance(text);
  u.lang = lang;
  u.volume = Math.max(0, Math.min(1, volume));
  const voice = voiceFor(lang);
  if (voice) {
    u.voice = voice;
    call.voice = voice.name;
  }
  u.onstart = () => { call.started = true; };
  synth.speak(u);
}

export function speechStop() {
  if (synth) synth.cancel();
}
