-- Faces of the parlour's swap door: the tree's eight ornaments, each a drawing of its own.
function ornamentFaces()
  return {
    { art = "bauble", color = "#cf3a32", mark = "star" },
    { art = "noto/bell" },
    { art = "bauble", color = "#2f6fc0", mark = "snowflake" },
    { art = "candy-cane" },
    { art = "bauble", color = "#d8a020", mark = "heart" },
    { art = "noto/star" },
    { art = "bauble", color = "#7a2a62", mark = "tree" },
    { art = "noto/wrapped-gift" },
  }
end
