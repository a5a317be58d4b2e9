// How much longer than on a quiet machine the browser tests give a page: one
// factor for every time-out. TT_TIME_SCALE sets it; otherwise it is measured
// when the tests start, from how busy the machine is (the processes ready to
// run and the last minute's load, for each core): 1 on an idle machine, 3
// with twice as many busy processes as cores.
import fs from 'node:fs';
import os from 'node:os';

function measured() {
  let running = 0;
  try {
    running = Number(fs.readFileSync('/proc/loadavg', 'utf8').split(' ')[3].split('/')[0]) || 0;
  } catch {
    // no /proc: the load average alone
  }
  const cores = os.availableParallelism ? os.availableParallelism() : os.cpus().length;
  return 1 + Math.max(running, os.loadavg()[0]) / Math.max(1, cores);
}

function scale(env = process.env) {
  const given = Number(env.TT_TIME_SCALE);
  return given > 0 ? given : measured();
}

export const timeScale = scale();

// A time-out of `ms` on a quiet machine, for this one.
export const scaled = (ms) => Math.round(ms * timeScale);
