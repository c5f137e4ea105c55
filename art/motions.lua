-- The motions that staging picks by name: `motion: swing-left`, or `{kind: slide, by: [90, 0], from: 5, to: 20}`.
-- Each takes its settings, its first and last frame and the part's size, and gives a pivot and keys.
motions = {}

local function between(first, last, share) return floor(first + (last - first) * share + 0.5) end

-- Keys from poses at shares of the way. On a short timeline only the ends remain.
local function along(first, last, poses, pivot)
  local keys = {}
  for _, pose in ipairs(poses) do keys[between(first, last, pose[1])] = pose[2] end
  keys[first], keys[last] = poses[1][2], poses[#poses][2]
  return { keys = keys, pivot = pivot }
end

local function fromRest(first, last, pose, pivot) return along(first, last, { { 0, {} }, { 1, pose } }, pivot) end

-- Doors and flaps end a little past edge-on, clear of their opening. `open` is how much then shows.
motions["swing-left"] = function(m, first, last, w) return fromRest(first, last, { scale = { -(m.open or 0.22), 1.04 } }, { -w / 2, 0 }) end
motions["swing-right"] = function(m, first, last, w) return fromRest(first, last, { scale = { -(m.open or 0.22), 1.04 } }, { w / 2, 0 }) end
motions["flap-up"] = function(m, first, last, _, h) return fromRest(first, last, { scale = { 1, -(m.open or 0.2) } }, { 0, 2 - h / 2 }) end
motions["flap-down"] = function(m, first, last, _, h) return fromRest(first, last, { scale = { 1, -(m.open or 0.2) } }, { 0, h / 2 }) end

-- Curtains gather to one side, and shutters roll up.
motions["gather-left"] = function(m, first, last, w) return fromRest(first, last, { scale = { m.open or 0.2, 1 } }, { -w / 2, 0 }) end
motions["gather-right"] = function(m, first, last, w) return fromRest(first, last, { scale = { m.open or 0.2, 1 } }, { w / 2, 0 }) end
motions["roll-up"] = function(m, first, last, _, h) return fromRest(first, last, { scale = { 1, m.open or 0.06 } }, { 0, -h / 2 }) end
-- A panel slides up into what is above it, and is seen only where it lay.
motions["slide-up"] = function(m, first, last, w, h)
  local slid = fromRest(first, last, { move = { 0, -h * (m.open or 1) } })
  slid.mask = { -w / 2, -h / 2, w, h }
  return slid
end

function motions.slide(m, first, last) return fromRest(first, last, { move = m.by, rotate = m.angle }) end
function motions.turn(m, first, last) return fromRest(first, last, { rotate = m.angle or 90 }, m.pivot) end

-- Tips over one of its bottom corners.
function motions.tip(m, first, last, w, h)
  local angle = m.angle or 70
  return fromRest(first, last, { rotate = angle, move = m.by }, { (angle > 0 and w or -w) * 0.35, h / 2 })
end

-- Is lifted, carried and set down `by` away.
function motions.hop(m, first, last, _, h)
  local x, y = m.by[1], m.by[2]
  return along(first, last, { { 0, {} }, { 0.5, { move = { x / 2, min(0, y) - (m.height or h * 0.3) }, rotate = (m.angle or 0) / 2 + (x > 0 and 6 or -6), ease = "in" } },
    { 1, { move = m.by, rotate = m.angle, ease = "out" } } })
end

-- Goes while fading; arrives the same way.
function motions.vanish(m, first, last) return fromRest(first, last, { opacity = 0, move = m.by, rotate = m.angle, scale = m.scale }, m.pivot) end
function motions.appear(m, first, last)
  return along(first, last, { { 0, { opacity = 0, move = m.by, rotate = m.angle, scale = m.scale } }, { 1, { ease = "out" } } }, m.pivot)
end
function motions.grow(m, first, last)
  return along(first, last, { { 0, { opacity = 0, scale = 0.05, move = m.by } }, { 1, { ease = "back" } } }, m.pivot)
end
-- Is seen only in between: a tool at work, a puff, a sparkle.
function motions.visit(m, first, last)
  return along(first, last, { { 0, { opacity = 0, move = m.by } }, { 0.15, {} }, { 0.85, {} }, { 1, { opacity = 0 } } })
end

-- Rocks `times` times and comes back to rest.
function motions.wiggle(m, first, last)
  local poses, swings = { { 0, {} } }, 2 * (m.times or 2)
  for i = 1, swings do
    local side = i % 2 == 0 and -1 or 1
    poses[#poses + 1] = { i / (swings + 1), m.by and { move = { side * m.by[1], side * m.by[2] } } or { rotate = side * (m.angle or 10) } }
  end
  poses[#poses + 1] = { 1, {} }
  return along(first, last, poses, m.pivot)
end
function motions.pulse(m, first, last) return along(first, last, { { 0, {} }, { 0.5, { scale = m.scale or 1.2 } }, { 1, {} } }, m.pivot) end
