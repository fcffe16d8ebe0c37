// A page that holds all three languages shows the one in its address, or else the browser's own.
function showLanguage() {
  const articles = [...document.querySelectorAll("article[lang]")];
  const own = !/^zh/i.test(navigator.language) ? "en" : /hant|tw|hk|mo/i.test(navigator.language) ? "zh-Hant" : "zh-Hans";
  const shown = articles.find(article => "#" + article.id === location.hash) || articles.find(article => article.id === own);
  for (const article of articles)
    article.hidden = article !== shown;
  if (shown)
    document.documentElement.lang = shown.lang;

  for (const link of document.querySelectorAll("header a"))
    link.classList.toggle("current", link.hreflang === document.documentElement.lang);
  document.title = (shown || document).querySelector("h1").textContent + " · Voltarquine";
}

addEventListener("hashchange", showLanguage);
showLanguage();
