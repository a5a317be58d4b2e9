// make serve LAN=1 picks a home-network address of an interface that is up
// from the system's list, a physical one first, and keeps 127.0.0.1; with
// none it stops and says what it saw. Read from its printed lines only: the
// list and the interfaces' states are given to it, nothing listens.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';

const script = new URL('../../tools/web-serve.sh', import.meta.url).pathname;

// "ip -o addr" lines for the given interface and address pairs.
const listing = (pairs) => pairs.map(([dev, a], i) =>
  `${i + 1}: ${dev}    ${a.includes(':') ? 'inet6' : 'inet'} ${a}/24 brd 0.0.0.0 scope global ${dev}\\       valid_lft forever`).join('\n');

// The interfaces as /sys/class/net shows them: operstate, flags, and a device link for a physical one.
const sysNet = fs.mkdtempSync(path.join(os.tmpdir(), 'tt-sysnet-'));
after(() => fs.rmSync(sysNet, { recursive: true, force: true }));
const interfaces = {
  lo: ['unknown', '0x9'], eth0: ['up', '0x1003', true], eth1: ['up', '0x1003', true], wlan0: ['up', '0x1003', true],
  eth2: ['down', '0x1003', true], docker0: ['down', '0x1003'], tun0: ['unknown', '0x1091'], br0: ['up', '0x1003'],
};
for (const [dev, [state, flags, physical]] of Object.entries(interfaces)) {
  fs.mkdirSync(path.join(sysNet, dev));
  fs.writeFileSync(path.join(sysNet, dev, 'operstate'), `${state}\n`);
  fs.writeFileSync(path.join(sysNet, dev, 'flags'), `${flags}\n`);
  if (physical) fs.symlinkSync('../../devices/pci0000:00/0000:00:1f.6', path.join(sysNet, dev, 'device'));
}

function run(env) {
  const r = spawnSync('bash', [script], {
    encoding: 'utf8', env: { PATH: process.env.PATH, WEB_DRY_RUN: '1', WEB_PORT: '8123', WEB_SYS_NET: sysNet, ...env },
  });
  return { status: r.status, out: r.stdout, err: r.stderr };
}

const lo = ['lo', '127.0.0.1'];

test('LAN=1 takes the first home-network address and listens on 127.0.0.1 as well', () => {
  const cases = [
    { pairs: [lo, ['eth0', '192.168.1.20']], host: '192.168.1.20' },
    { pairs: [lo, ['eth0', '203.0.113.7'], ['wlan0', '10.0.0.5']], host: '10.0.0.5' },
    { pairs: [lo, ['docker0', '172.15.0.1'], ['eth1', '172.31.255.1']], host: '172.31.255.1' },
    { pairs: [lo, ['eth0', '172.16.4.2'], ['wlan0', '192.168.0.9']], host: '172.16.4.2', also: '192.168.0.9' },
  ];
  for (const c of cases) {
    const r = run({ LAN: '1', WEB_IP_ADDR: listing(c.pairs) });
    assert.equal(r.status, 0, r.err);
    assert.match(r.out, new RegExp(`^web-serve: listening on ${c.host.replace(/\./g, '\\.')} 127\\.0\\.0\\.1, port 8123$`, 'm'));
    if (c.also) assert.match(r.out, new RegExp(`also seen \\(WEB_HOST= names one\\):\\n(  .*\\n)*  ${c.also.replace(/\./g, '\\.')} \\(`));
  }
});

test('LAN=1 takes an interface that is up, a physical one first, and lists the others', () => {
  const cases = [
    { pairs: [lo, ['docker0', '172.17.0.1'], ['wlan0', '192.168.1.20']], host: '192.168.1.20', listed: ['172.17.0.1 (docker0, down)'] },
    { pairs: [lo, ['tun0', '10.8.0.2'], ['wlan0', '192.168.1.20']], host: '192.168.1.20', listed: ['10.8.0.2 (tun0, virtual)'] },
    { pairs: [lo, ['eth2', '192.168.1.5'], ['br0', '192.168.1.30']], host: '192.168.1.30', listed: ['192.168.1.5 (eth2, down)'] },
    { pairs: [lo, ['tun0', '10.8.0.2']], host: '10.8.0.2', listed: [] },
  ];
  for (const c of cases) {
    const r = run({ LAN: '1', WEB_IP_ADDR: listing(c.pairs) });
    assert.equal(r.status, 0, r.err);
    assert.match(r.out, new RegExp(`^web-serve: listening on ${c.host.replace(/\./g, '\\.')} 127\\.0\\.0\\.1, port 8123$`, 'm'));
    for (const l of c.listed) assert.ok(r.out.includes(`\n  ${l}\n`), `${l} listed: ${r.out}`);
  }
  // Without the system's states (only the list given): judged by the interfaces' names.
  for (const pairs of [[lo, ['docker0', '172.17.0.1'], ['wlan0', '192.168.1.20']], [lo, ['tun0', '10.8.0.2'], ['wlp2s0', '192.168.1.20']]]) {
    const r = run({ LAN: '1', WEB_IP_ADDR: listing(pairs), WEB_SYS_NET: '' });
    assert.match(r.out, /^web-serve: listening on 192\.168\.1\.20 127\.0\.0\.1, port 8123$/m, r.out + r.err);
    assert.ok(r.out.includes(`  ${pairs[1][1]} (${pairs[1][0]}, virtual)`), r.out);
  }
  // Only interfaces that are down: nothing is served, and they are named.
  const r = run({ LAN: '1', WEB_IP_ADDR: listing([lo, ['docker0', '172.17.0.1'], ['eth2', '10.0.0.4']]) });
  assert.notEqual(r.status, 0);
  assert.doesNotMatch(r.out, /listening/);
  for (const l of ['172.17.0.1 (docker0, down)', '10.0.0.4 (eth2, down)']) assert.ok(r.err.includes(`  ${l}`), r.err);
});

test('LAN=1 without a home-network address stops and lists what it saw', () => {
  const cases = [
    [lo, ['eth0', '203.0.113.7'], ['eth0', '2001:db8::5'], ['tun0', '172.32.0.1'], ['eth1', '11.0.0.1']],
    [lo, ['lo', '::1']],
  ];
  for (const pairs of cases) {
    const r = run({ LAN: '1', WEB_IP_ADDR: listing(pairs) });
    assert.notEqual(r.status, 0);
    assert.doesNotMatch(r.out, /listening/);
    assert.match(r.err, /no home-network address/);
    assert.match(r.err, /WEB_HOST=/);
    for (const [dev, a] of pairs.filter((p) => p[0] !== 'lo')) assert.ok(r.err.includes(`  ${a} (${dev}, `), `${a} listed: ${r.err}`);
    assert.ok(!r.err.includes('127.0.0.1 (lo)'));
  }
});

test('without LAN only 127.0.0.1; WEB_HOST names any address, and 127.0.0.1 stays', () => {
  assert.match(run({}).out, /^web-serve: listening on 127\.0\.0\.1, port 8123$/m);
  assert.match(run({ WEB_HOST: '203.0.113.7', LAN: '1', WEB_IP_ADDR: '' }).out, /listening on 203\.0\.113\.7 127\.0\.0\.1,/);
  assert.match(run({ WEB_HOST: '0.0.0.0' }).out, /listening on 0\.0\.0\.0, port/);
});
