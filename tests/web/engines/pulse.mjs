// A private PulseAudio server with one null sink, so a headless browser has a
// sound output to open (Firefox keeps its audio suspended without one).
// Started per test run in a scratch directory; stop() ends it and removes it.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { scratch, track } from './common.mjs';

export async function startPulse() {
  const home = scratch('pulse');
  const socket = path.join(home.dir, 'native');
  const proc = track(spawn('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no',
    '--disallow-module-loading', '--log-target=stderr', '-L', 'module-null-sink sink_name=tt',
    '-L', `module-native-protocol-unix socket=${socket} auth-anonymous=1`],
  { env: { ...process.env, ...home.env, PULSE_RUNTIME_PATH: home.dir }, stdio: ['ignore', 'ignore', 'pipe'] }));
  let log = '';
  proc.stderr.on('data', (d) => { log += d; });
  const exited = new Promise((r) => proc.once('exit', r));
  for (let i = 0; !fs.existsSync(socket); i++) {
    if (proc.exitCode !== null || i > 200) {
      proc.kill();
      home.remove();
      throw new Error(`pulseaudio did not start: ${log}`);
    }
    await new Promise((r) => setTimeout(r, 25));
  }
  return {
    // What a browser needs to play into the sink.
    env: { PULSE_SERVER: `unix:${socket}`, PULSE_COOKIE: path.join(home.dir, 'cookie') },
    stop: async () => {
      proc.kill();
      await exited;
      home.remove();
    },
  };
}
