// make serve LAN=1 picks a home-network address from the system's list and
// keeps 127.0.0.1; with none it stops and says what it saw. Read from its
// printed lines only: the list is given to it, nothing listens.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

const script = new URL('../../tools/web-serve.sh', import.meta.url).pathname;

// "ip -o addr" lines for the given interface and address pairs.
const listing = (pairs) => pairs.map(([dev, a], i) =>
  `${i + 1}: ${dev}    ${a.includes(':') ? 'inet6' : 'inet'} ${a}/24 brd 0.0.0.0 scope global ${dev}\\       valid_lft forever`).join('\n');

function run(env) {
  const r = spawnSync('bash', [script], {
    encoding: 'utf8', env: { PATH: process.env.PATH, WEB_DRY_RUN: '1', WEB_PORT: '8123', ...env },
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
    if (c.also) assert.match(r.out, new RegExp(`also in a home network: ${c.also.replace(/\./g, '\\.')} .*WEB_HOST=`));
  }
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
    for (const [dev, a] of pairs.filter((p) => p[0] !== 'lo')) assert.ok(r.err.includes(`  ${a} (${dev})`), `${a} listed: ${r.err}`);
    assert.ok(!r.err.includes('127.0.0.1 (lo)'));
  }
});

test('without LAN only 127.0.0.1; WEB_HOST names any address, and 127.0.0.1 stays', () => {
  assert.match(run({}).out, /^web-serve: listening on 127\.0\.0\.1, port 8123$/m);
  assert.match(run({ WEB_HOST: '203.0.113.7', LAN: '1', WEB_IP_ADDR: '' }).out, /listening on 203\.0\.113\.7 127\.0\.0\.1,/);
  assert.match(run({ WEB_HOST: '0.0.0.0' }).out, /listening on 0\.0\.0\.0, port/);
});
