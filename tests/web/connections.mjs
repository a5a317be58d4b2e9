// Keeps a server's connections for the clients it is answering. At most
// `connections` are open at once and `perClient` from one address; a new one
// beyond either takes the place of the longest-waiting connection that has
// no request being answered (a half-sent request, an idle keep-alive): of its
// own address when that holds its share, else of any; it is refused only when
// every candidate is busy answering.
// So clients that send half a request and never close their side hold
// nothing another client needs. A connection cut off with 408 (or refused
// with 400) is closed from this side too once the answer had a moment to
// arrive, rather than left half-open until the client goes.

// headers: sent on the server's own 408 and 400 answers.
export function guard(server, { connections, perClient, lingerMs, headers = {} }) {
  const open = new Set();
  const byClient = new Map(); // address -> its open sockets

  const forget = (s) => {
    open.delete(s);
    const mine = byClient.get(s.ttWho);
    if (mine && mine.delete(s) && !mine.size) byClient.delete(s.ttWho);
  };

  // The socket that has waited longest without a request being answered.
  const oldestWaiting = (sockets) => {
    let pick = null;
    for (const s of sockets) if (!s.ttBusy && (!pick || s.ttSince < pick.ttSince)) pick = s;
    return pick;
  };

  server.on('connection', (socket) => {
    const who = socket.remoteAddress || '';
    const mine = byClient.get(who) || new Set();
    // Room is made among this address's connections when it holds its share, else among all.
    while (mine.size >= perClient || open.size >= connections) {
      const victim = oldestWaiting(mine.size >= perClient ? mine : open);
      if (!victim) {
        socket.destroy();
        return;
      }
      forget(victim);
      victim.destroy();
    }
    Object.assign(socket, { ttWho: who, ttBusy: false, ttSince: performance.now() });
    open.add(socket);
    mine.add(socket);
    byClient.set(who, mine);
    socket.once('close', () => forget(socket));
  });

  server.on('request', (req, res) => {
    const s = req.socket;
    s.ttBusy = true;
    res.once('close', () => {
      s.ttBusy = false;
      s.ttSince = performance.now();
    });
  });

  // A client that sends garbage, goes away or takes too long ends its connection alone.
  const lines = Object.entries(headers).map(([k, v]) => `${k}: ${v}\r\n`).join('');
  server.on('clientError', (e, socket) => {
    if (!socket.writable || e.code === 'ECONNRESET') {
      socket.destroy();
      return;
    }
    const status = e.code === 'ERR_HTTP_REQUEST_TIMEOUT' ? '408 Request Timeout' : '400 Bad Request';
    socket.end(`HTTP/1.1 ${status}\r\n${lines}Content-Length: 0\r\nConnection: close\r\n\r\n`);
    setTimeout(() => socket.destroy(), lingerMs).unref();
  });

}
