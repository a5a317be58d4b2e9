// The game's synthesised clips through Web Audio. Browsers keep audio silent
// until the player touches the page, so the context is opened and resumed on
// the first pointer events; clips played before that are dropped.
const clips = new Map(); // SoundId -> { data, rate, buffer }
let ctx = null;
let unlocked = false;
export const audioStats = { played: 0, ids: [] };

export function audioDefine(id, f32, index, count, rate) {
  if (!window.AudioContext) return false;
  clips.set(id, { data: f32.slice(index, index + count), rate, buffer: null });
  return true;
}

// Called from pointer handlers: a user gesture may open the context.
export function audioUnlock() {
  if (!window.AudioContext) return;
  try {
    if (!ctx) ctx = new AudioContext();
    if (ctx.state !== 'running') ctx.resume().catch(() => {});
    unlocked = true;
  } catch (e) {
    // No audio device: the game plays on silently.
  }
}

export function audioState() {
  return ctx ? ctx.state : 'none';
}

export function audioPlay(id, gain) {
  const clip = clips.get(id);
  if (!unlocked || !ctx || !clip || clip.data.length === 0) return;
  if (!clip.buffer) {
    clip.buffer = ctx.createBuffer(1, clip.data.length, clip.rate);
    clip.buffer.copyToChannel(clip.data, 0);
  }
  const src = ctx.createBufferSource();
  src.buffer = clip.buffer;
  const g = ctx.createGain();
  g.gain.value = Math.max(0, Math.min(1, gain));
  src.connect(g).connect(ctx.destination);
  src.start();
  audioStats.played++;
  if (audioStats.ids.length < 1000) audioStats.ids.push(id);
}
