// Service worker of Telvaro's web edition: keeps every file of the site in a
// cache named after the build, and answers the site's own requests from it
// first, so that after the first visit the page opens and converts offline.
// The build fills in the name, the list of files and the pattern of hashed names.
//
// The caches belong to this copy of the site: their names carry the worker's
// scope, so that another copy on the same origin (another folder) never loses
// its files to this one. A new build installs its files beside the old ones and
// waits: the page offers the reload (its "새 버전이 있습니다"), and only then does
// the new build take over, so that no page ever gets files of two builds.

const Build = '@BUILD@';
const Files = @FILES@;
const Prefix = `telvaro ${self.registration.scope} `;
const Cache = Prefix + Build;
// Names with a content hash never change their contents: the browser's own copy
// will do. The others are checked with the server (a 304 when unchanged).
const HashedName = /@HASHED_NAME@/;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(Cache)
      .then((cache) => cache.addAll(Files.map((file) => new Request(file, { cache: HashedName.test(file) ? 'default' : 'no-cache' })))),
  );
});

self.addEventListener('message', (event) => {
  if (event.data === 'skipWaiting') {
    self.skipWaiting();
  }
});

// Earlier releases named their caches "telvaro-" and the build alone; such a
// cache is this copy's when it holds this copy's page (its scope itself).
const EarlierName = /^telvaro-[0-9a-f]{16}$/;

async function isOurs(name) {
  if (name.startsWith(Prefix)) {
    return name !== Cache;
  }
  if (!EarlierName.test(name)) {
    return false;
  }
  const cache = await caches.open(name);
  return (await cache.match(self.registration.scope)) !== undefined;
}

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.map(async (name) => ((await isOurs(name)) ? caches.delete(name) : false))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) {
    return;
  }
  event.respondWith(
    caches.open(Cache).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request)),
    ),
  );
});
