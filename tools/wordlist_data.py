# Hand-kept data for tools/make-wordlists: which lists exist, the entries chosen by
# hand, and the source entries left out (rare, misleading, jargon or unkind words).
# Lists of words are written as entries separated by commas or new lines.

NOTICE = """
Pelvan word lists: sources and licences
=======================================

The word lists in this folder (*.use) and listlist.txt are made by
tools/make-wordlists from the sources below, together with entries chosen by
hand for this program. Each .use file names its own sources in its first lines.
The name lists (female.use, male.use, surname.use) and the folders of origins/
are made by tools/names/make-names; each origin's SOURCES file and the first
lines of its .use files name their sources.

@faker-js/faker (npm package, version {faker_version}), English locale data
  Countries, and the adjective, adverb, noun, verb, food, colour, animal,
  vehicle and book-genre lists. Its locale data for English (en_AU), French,
  German, Dutch, Italian, Spanish, Mexican Spanish, Polish, Czech, Russian,
  Turkish, Romanian, Yoruba and Nigerian English, Ghanaian English, Indian
  English, Chinese (zh_CN) and Vietnamese (vi) gives the first names, surnames
  and places of the origins (origins/*/) and so of female.use, male.use and
  surname.use, together with names chosen and checked by hand. Chinese names
  and places are romanised to pinyin (without tone marks) with ICU's uconv
  (Debian icu-devtools, Unicode licence); Russian ones are spelt as
  English-language books print them, and Vietnamese ones without their
  accents. The Irish, Scottish and Japanese origins owe nothing to faker:
  their names and places are chosen and checked by hand (Japanese ones in
  Hepburn romanisation, without the marks on long vowels).
  Licence: MIT, as stated in the package's LICENSE file:

{faker_licence}

WordNet 3.0 (Debian package wordnet-base)
  Common verbs, and the choice of animals, plants, foods, clothing, vehicles,
  sounds, colours and feelings; also used to check hand-picked words.
  WordNet 3.0 Copyright 2006 by Princeton University. All rights reserved.
  Licence: WordNet 3.0 licence:

    Permission to use, copy, modify and distribute this software and database
    and its documentation for any purpose and without fee or royalty is hereby
    granted, provided that you agree to comply with the following copyright
    notice and statements, including the disclaimer, and that the same appear
    on ALL copies of the software, database and documentation, including
    modifications that you make for internal use or for distribution.

    THIS SOFTWARE AND DATABASE IS PROVIDED "AS IS" AND PRINCETON UNIVERSITY
    MAKES NO REPRESENTATIONS OR WARRANTIES, EXPRESS OR IMPLIED. BY WAY OF
    EXAMPLE, BUT NOT LIMITATION, PRINCETON UNIVERSITY MAKES NO REPRESENTATIONS
    OR WARRANTIES OF MERCHANTABILITY OR FITNESS FOR ANY PARTICULAR PURPOSE OR
    THAT THE USE OF THE LICENSED SOFTWARE, DATABASE OR DOCUMENTATION WILL NOT
    INFRINGE ANY THIRD PARTY PATENTS, COPYRIGHTS, TRADEMARKS OR OTHER RIGHTS.

    The name of Princeton University or Princeton may not be used in
    advertising or publicity pertaining to distribution of the software and/or
    database. Title to copyright in this software, database and any associated
    documentation shall at all times remain with Princeton University and
    LICENSEE agrees to preserve same.

SCOWL (Debian package wamerican-small), by Kevin Atkinson
  Used only to judge whether a word is common; no entry is taken from it.

    Copyright 2000-2011 by Kevin Atkinson. Permission to use, copy, modify,
    distribute and sell these word lists, the associated scripts, the output
    created from the scripts, and its documentation for any purpose is hereby
    granted without fee, provided that the above copyright notice appears in
    all copies and that both that copyright notice and this permission notice
    appear in supporting documentation. Kevin Atkinson makes no representations
    about the suitability of this array for any purpose. It is provided "as is"
    without express or implied warranty.

Entries chosen by hand for this program (motives, conflicts, genres, seasons,
times of day, traits and others) are part of this program and are under its
terms.
"""

# The lists the brainstormer offers in its drop-down lists (alphabetical there).
LISTLIST = sorted("""
adjectives adverbs animals bodyparts characters cities clothing colours conflicts country
creatures emotions events female foods genres male materials motives nouns objects
occupations places plants seasons smells sounds surname textures timesofday traits
vehicles verbs weapons weather
""".split())

# Never an entry of any list (compared with lower-case entries only).
NEVER = """
arse, ass, asshole, bastard, bitch, bollocks, boob, boobs, butt, cock, coon, crap,
cunt, dick, dike, dyke, fag, faggot, fagot, fuck, gook, homo, hooker, jap, kike,
nigger, negro, pecker, piss, poop, prick, pussy, queer, rape, rapist, retard, shit,
slut, spastic, spic, squaw, tit, tits, tranny, turd, twat, wank, wetback, whore
"""

# ---------------------------------------------------------------- names

# The name lists tools/names/make-names makes (with the origins' folders).
NAME_LISTS = {"female", "male", "surname"}


# faker's country names, shortened to the names a reader knows.
COUNTRY_NAMES = {
    "Bonaire, Sint Eustatius and Saba": "Bonaire",
    "Brunei Darussalam": "Brunei",
    "Cocos (Keeling) Islands": "Cocos Islands",
    "Congo": "Republic of the Congo",
    "C\u00f4te d'Ivoire": "Ivory Coast",
    "Czechia": "Czech Republic",
    "Falkland Islands (Malvinas)": "Falkland Islands",
    "Holy See (Vatican City State)": "Vatican City",
    "Democratic People's Republic of Korea": "North Korea",
    "Republic of Korea": "South Korea",
    "Kyrgyz Republic": "Kyrgyzstan",
    "Lao People's Democratic Republic": "Laos",
    "Libyan Arab Jamahiriya": "Libya",
    "Macao": "Macau",
    "Russian Federation": "Russia",
    "Svalbard & Jan Mayen Islands": "Svalbard",
    "Syrian Arab Republic": "Syria",
    "Timor-Leste": "East Timor",
    "United States of America": "United States",
    "Virgin Islands, British": "British Virgin Islands",
    "Virgin Islands, U.S.": "US Virgin Islands",
}

# Territories with no people of their own.
COUNTRIES_LEFT_OUT = {
    "Bouvet Island", "British Indian Ocean Territory (Chagos Archipelago)",
    "French Southern Territories", "Heard Island and McDonald Islands",
    "South Georgia and the South Sandwich Islands",
    "United States Minor Outlying Islands",
}

# The 193 member states of the United Nations, under the names used above.
UN_MEMBERS = """
Afghanistan, Albania, Algeria, Andorra, Angola, Antigua and Barbuda, Argentina, Armenia,
Australia, Austria, Azerbaijan, Bahamas, Bahrain, Bangladesh, Barbados, Belarus, Belgium,
Belize, Benin, Bhutan, Bolivia, Bosnia and Herzegovina, Botswana, Brazil, Brunei, Bulgaria,
Burkina Faso, Burundi, Cambodia, Cameroon, Canada, Cape Verde, Central African Republic,
Chad, Chile, China, Colombia, Comoros, Republic of the Congo, Costa Rica, Ivory Coast,
Croatia, Cuba, Cyprus, Czech Republic, North Korea, Democratic Republic of the Congo,
Denmark, Djibouti, Dominica, Dominican Republic, Ecuador, Egypt, El Salvador,
Equatorial Guinea, Eritrea, Estonia, Eswatini, Ethiopia, Fiji, Finland, France, Gabon,
Gambia, Georgia, Germany, Ghana, Greece, Grenada, Guatemala, Guinea, Guinea-Bissau, Guyana,
Haiti, Honduras, Hungary, Iceland, India, Indonesia, Iran, Iraq, Ireland, Israel, Italy,
Jamaica, Japan, Jordan, Kazakhstan, Kenya, Kiribati, Kuwait, Kyrgyzstan, Laos, Latvia,
Lebanon, Lesotho, Liberia, Libya, Liechtenstein, Lithuania, Luxembourg, Madagascar, Malawi,
Malaysia, Maldives, Mali, Malta, Marshall Islands, Mauritania, Mauritius, Mexico,
Micronesia, Monaco, Mongolia, Montenegro, Morocco, Mozambique, Myanmar, Namibia, Nauru,
Nepal, Netherlands, New Zealand, Nicaragua, Niger, Nigeria, North Macedonia, Norway, Oman,
Pakistan, Palau, Panama, Papua New Guinea, Paraguay, Peru, Philippines, Poland, Portugal,
Qatar, South Korea, Moldova, Romania, Russia, Rwanda, Saint Kitts and Nevis, Saint Lucia,
Saint Vincent and the Grenadines, Samoa, San Marino, Sao Tome and Principe, Saudi Arabia,
Senegal, Serbia, Seychelles, Sierra Leone, Singapore, Slovakia, Slovenia, Solomon Islands,
Somalia, South Africa, South Sudan, Spain, Sri Lanka, Sudan, Suriname, Sweden, Switzerland,
Syria, Tajikistan, Thailand, East Timor, Togo, Tonga, Trinidad and Tobago, Tunisia, Turkey,
Turkmenistan, Tuvalu, Uganda, Ukraine, United Arab Emirates, United Kingdom, Tanzania,
United States, Uruguay, Uzbekistan, Vanuatu, Venezuela, Vietnam, Yemen, Zambia, Zimbabwe
"""

# ---------------------------------------------------------------- parts of speech

# Determiners, technical and bureaucratic words, and words a prompt cannot use.
ADJECTIVES_DROP = """
all, another, any, back, best, better, biodegradable, both, dental, descriptive, digital,
discrete, dual, each, elementary, elliptical, equatorial, every, extra-large, far, first,
firsthand, french, front, functional, gaseous, general, glass, granular, hard-to-find,
international, key, kosher, last, left, likely, linear, long-term, male, monthly, next,
only, optimal, other, our, pertinent, political, potable, present, primary, quarterly,
reflecting, right, same, second, secondary, short-term, some, spanish, specific,
standard, steel, that, these, those, total, utilized, weekly, well-documented, which,
worse, worst, yearly, annual, actual, appropriate, authorized, basic, beneficial,
definite, definitive, direct, essential, immediate, internal, necessary, negligible,
normal, official, partial, personal, physical, possible, probable, productive,
profitable, qualified, recent, regular, scientific, separate, similar, substantial,
tangible, timely, usable, variable, concrete, acceptable, instructive, inconsequential,
negative, able, whole, live, blond, clear-cut, made-up, unlined, untried, well-made,
married, trained, rotating, whispered, whirlwind, ironclad, jumbo, dearest, darling
"""
ADJECTIVES_ADD = """
ancient, brooding, crumbling, desolate, eerie, forlorn, forgotten, ghostly, haunted,
hushed, misty, moonlit, ominous, overgrown, sinister, smoky, solitary, sombre, stolen,
sunlit, twisted, uncanny, weathered, wild, wistful, withered, abandoned, secret,
silent, tattered, shabby, frozen, burning, bloodstained, cursed, enchanted, dusty
"""
ADVERBS_DROP = """
abnormally, actually, afterwards, almost, always, annually, certainly, commonly,
correctly, daily, deceivingly, equally, especially, even, eventually, exactly, far, fast,
frenetically, generally, healthily, hourly, interestingly, jaggedly, joshingly,
judgementally, kiddingly, kindheartedly, kissingly, knottily, knowledgeably, kookily,
less, likely, lively, monthly, more, mostly, nearly, needily, never, not, officially,
often, only, partially, physically, positively, potentially, properly, quicker,
quirkily, rarely, readily, really, regularly, restfully, righteously, scarcely,
seemingly, seldom, separately, sometimes, soon, successfully, tomorrow, too,
unethically, unimpressively, upbeat, upliftingly, upright, upside-down, upward,
upwardly, usually, verbally, very, well, wetly, yearly, yawningly, yesterday,
yieldingly, ultimately, usefully, voluntarily, unnecessarily, fully, greatly, highly,
vastly, wholly, extremely, broadly, continually, owlishly, colorfully, mechanically,
obnoxiously, offensively, questionably, scarily, uselessly,
arouse, bat, bore, bound, install, insert, refer, screw, suppose, mean, mind, object,
prompt, advocate, emphasize, illustrate, clamp, fashion, erect, mount, penetrate
"""
ADVERBS_ADD = """
absently, breathlessly, coldly, coyly, desperately, doggedly, drowsily, eagerly,
faintly, fearfully, feverishly, furtively, gingerly, gravely, grimly, grudgingly,
guiltily, harshly, haughtily, hesitantly, hopefully, hurriedly, icily, idly,
impatiently, jokingly, listlessly, meekly, mournfully, noiselessly, obstinately,
painstakingly, passionately, pensively, proudly, restlessly, ruefully, sarcastically,
savagely, secretly, serenely, shamelessly, shrewdly, sincerely, slyly, smugly, sneakily,
soundlessly, steadily, stiffly, stubbornly, sulkily, sullenly, tearfully, thoughtlessly,
timidly, uneasily, vigorously, warily, wistfully, woodenly, zealously
"""
# Bureaucratic, technical, abstract or odd entries of faker's noun list.
NOUNS_DROP = """
academics, accelerator, account, accountability, ad, adaptation, address, adrenalin,
advancement, advertisement, adviser, affect, affiliate, agreement, airbus, airline,
airmail, alb, alert, allegation, allocation, almighty, amendment, analogy, angle,
annual, anticodon, apparatus, appliance, approach, asset, assist, availability,
awareness, backburn, bakeware, bandwidth, bar, baseboard, behest, best-seller, bid,
bidet, bin, bob, bourgeoisie, bowling, brace, bran, brief, brochure, bug, bump, calculus,
cappelletti, caption, carboxyl, case, catalyst, celsius, ceramics, certification,
chainstay, chairperson, challenge, championship, chap, character, characterization,
chasuble, chiffonier, chops, chow, circumference, clamp, clavicle, cleaner, climb,
co-producer, coil, collaboration, collectivization, colon, colonialism, comestible,
commercial, commodity, community, comparison, completion, complication, compromise,
concentration, configuration, conservation, conservative, consistency, contractor,
contrail, convection, coordination, cop-out, cope, corporation, cosset, council,
councilman, cross-contamination, custody, custom, cutover, cycle, daddy, dash, dead,
decision, declaration, decongestant, decryption, deduction, defendant, density,
department, dependency, deployment, depot, derby, descent, design, designation,
developing, developmental, diagram, digestive, digit, dime, director, disadvantage,
disclosure, disconnection, discourse, disk, disposer, distinction, diversity, dividend,
divine, doing, doorpost, doubter, draft, draw, dredger, drive, drug, duffel, dwell,
e-mail, ecliptic, ectoderm, edge, effector, electronics, elevation, elver, embossing,
emergent, entry, equal, ethyl, euphonium, event, excess, executor, exhaust, expansion,
expense, experience, extension, extent, exterior, eyeliner, fat, fax, fellow, fencing,
fibre, filter, final, finding, finer, fishery, fit, flat, fold, follower, following,
foodstuffs, footrest, forage, forager, formamide, formation, formula, fowl, fraudster,
freezing, freight, fuel, fun, fund, fundraising, futon, gastropod, godparent, going,
goodwill, governance, government, gradient, grandpa, gray, gripper, grouper, guidance,
guide, gym, habit, halt, handful, handle, handover, heating, hello, help, hepatitis,
hexagon, hierarchy, hippodrome, horst, hose, hospitalization, humidity, humor,
hundred, hydrocarbon, hydrolyse, hydrolyze, hygienic, hyphenation, ice-cream, impact,
import, importance, in-joke, incandescence, individual, information, injunction,
innovation, inspection, instance, institute, instruction, instructor, integer, intent,
interchange, interior, intervention, interviewer, invite, issue, jogging, jump, junior,
kick, kielbasa, kinase, kit, knickers, label, labourer, language, larva, lashes,
lawmaker, lay, leading, league, legging, legislature, lender, license, lid, lieu,
lifestyle, lift, linseed, litter, lotion, lox, mainstream, maintainer, majority,
makeover, making, management, manner, mantua, marimba, marketplace, markup, marten,
massage, mathematics, meander, median, membership, metabolite, middle, millet,
minister, minor, minority, mixture, mobility, mom, monasticism, morbidity, mortise,
mouser, muscat, negotiation, newsletter, newsprint, newsstand, nightlife,
nucleotidase, nudge, numeracy, numeric, obedience, obesity, object, obligation,
octave, offset, onset, operating, optimal, order, other, outrun, outset, overheard,
overload, ownership, pacemaker, packaging, paintwork, palate, pants, pantyhose, papa,
patroller, pension, perp, pharmacopoeia, phrase, pick, pile, pillbox, pinstripe,
place, plain, planula, plastic, plugin, pneumonia, pocket-watch, polarisation,
polyester, pomelo, pop, popularity, populist, possession, postbox, precedent,
premeditation, premier, premise, premium, pressure, presume, printer, privilege,
procurement, produce, programme, prohibition, pronoun, providence, provider,
provision, publication, publicity, pulse, punctuation, quart, quinoa, quit, range,
rationale, reach, reasoning, reboot, receptor, recommendation, reconsideration,
recovery, redesign, relative, release, remark, reorganisation, repeat, replacement,
representation, republican, request, requirement, reservation, resolve, resource,
responsibility, retention, retrospectivity, riser, roadway, role, rubric, rule, runway,
scale, scarification, scenario, schedule, scholarship, scrap, seafood, section,
sediment, self-confidence, shadowbox, shipper, sightseeing, simple, singing, skean,
slide, solution, solvency, someplace, sonar, soybean, space, spork, sport, sprinkles,
stall, starboard, status, stay, step, step-mother, sticker, stir-fry, stitcher, stock,
strategy, subexpression, submitter, subsidy, substitution, summary, supplier, surface,
suspension, sustenance, swanling, swath, swim, switch, switchboard, synergy, t-shirt,
tabletop, tackle, taro, taxicab, teammate, technician, technologist, tectonics,
tenant, term, testimonial, testing, thongs, tomatillo, tomography, tool,
traditionalism, traffic, translation, transparency, trash, travel, tune-up, typeface,
unblinking, underneath, underpants, understanding, unibody, unique, unit,
utilization, validity, valuable, vanadyl, velocity, version, veto, viability,
vicinity, video, vol, volleyball, warming, wear, whack, word, worth, wriggler,
yarmulke, yin, zen, airman, babushka, adult, cantaloupe, cook, curl, minion, boyfriend,
bowler, cash, casement, citizen, descendant, essence, fisherman, granny, maestro,
napkin, roundabout, sanity, settler, tray, tribe, trick, fledgling, gerbil, hutch,
mozzarella, ravioli, schnitzel, tarragon, teriyaki, wasabi, sesame, meatloaf, cutlet,
omelet, sundae, tapioca, guacamole, molasses, nougat, tuber, pecan, sauerkraut
"""
# Nouns that make good prompts and that faker's list lacks.
NOUNS_ADD = """
anchor, ashes, attic, bargain, bells, blood, bone, bottle, bridge, candle, castle,
chain, clock, cloud, compass, crown, curse, debt, diary, dream, dust, echo, ember,
envelope, feast, feather, fire, flag, footprint, forest, fortune, fountain, gate,
glove, grave, harbour, hearth, heirloom, inheritance, island, journey, key, ladder,
lantern, letter, lie, lighthouse, locket, map, mask, medal, message, mirror, mist,
moon, nest, oath, orchard, painting, passage, photograph, portrait, promise, prophecy,
puzzle, ransom, riddle, ring, river, road, rope, rumour, scar, scroll, shadow, ship,
silence, song, staircase, star, storm, stranger, sword, tide, tower, treasure, tunnel,
veil, village, voice, voyage, wall, well, wheel, whisper, wind, wolf, wound
"""

# Verbs whose first meaning is in WordNet's files of bodily care, communication,
# competition, eating, contact, creation, feeling, motion, perception or weather,
# and which are tagged often enough in WordNet's sample texts to be common.
VERB_LEXFILES = {29, 32, 33, 34, 35, 36, 37, 38, 39, 43}
VERB_MIN_TAGS = 8
VERBS_DROP = """
address, affix, amend, authorize, bar, centrifuge, certify, characterize, cite, clamor,
couple, denote, designate, effect, elicit, evidence, expend, file, formulate, function,
imply, institute, issue, label, mail, manifest, mate, monitor, near, notify,
precipitate, rebut, specify, subject, summarize, symbolize, term, utilize, warrant,
will, ensure, determine, indicate, generate, undergo, initiate, induce, seem,
contract, post, seat, project, employ, compress, reproduce, apply, campaign, devote,
exert, exploit, filter, frame, profess, recount, renew, request, revise, sever, state,
plow, baptize, effect, count, score, list, picture, stage, head, eye, doom, dictate,
propose, produce, present, consult, convict, contend, enlist, interest, note
"""
VERBS_ADD = """
abandon, ambush, argue, bargain, betray, blackmail, bribe, burn, cheat, comfort,
confide, crush, deceive, dive, eavesdrop, explode, faint, flinch, flirt, forge, gamble,
glide, gossip, grieve, growl, haunt, hesitate, howl, hunt, kidnap, limp, linger, lurk,
mourn, murder, obey, plot, poison, pounce, prowl, punish, rebel, rescue, rob, sabotage,
scheme, scold, scurry, seduce, shatter, shriek, smuggle, sneak, sob, spy, stab, stalk,
steal, sulk, swagger, swindle, tease, threaten, tiptoe, trespass, trick, vanish,
whimper, wrestle, yawn, wander, climb, swim, sing, dance, laugh, cry, hide, search
"""

# ---------------------------------------------------------------- lists from WordNet
# roots: WordNet meanings ("word.N" = N-th sense) whose narrower words are taken;
# a word counts only when that meaning is among its first three senses and the
# word is common (a single word in the SCOWL list, a phrase tagged in WordNet).

WORDNET_LISTS = [
    dict(
        name="animals",
        roots=["animal.1"], exclude=["hominid.1"],
        faker=["animal.type"],
        drop="""
        Indian python, Nomia melanderi, Siamese cat, admiral, adult, alkali bee,
        amethystine python, ani, angler, animal, ass, beef, beef cattle, biped, bovine,
        broncho, broody hen, brute, canine, captive, carnivore, char, charger, chat, chum,
        cob, comma, cows, creature, cur, dairy cattle, dairy cow, dam, diver,
        domestic animal, drill, drone, embryo, emperor, entire, ephemeral, equine, fauna,
        feeder, feline, female, fetus, fisher, fish hawk, fledgeling, flicker, foetus,
        fowl, game bird, glutton, grubby, grunt, hackney, hag, harpy eagle, hart, head,
        hind, hobby, hooter, hoop snake, horn fly, hound dog, hyaena, invertebrate,
        jackass, joint snake, kit, kitty, larva, lined snake, liver fluke, livestock,
        male, mammalian, mate, maverick, mew, milker, mining bee, mollusc, monarch,
        mount, mutant, nag, nestling, nymph, offspring, orangutang, ounce, oxen,
        parrakeet, permit, pet, plaice, poacher, polyp, poster, pout, prairie rattlesnake,
        predator, prey, puffer, puss, quadruped, quarry, queen, racer, racoon, rasher,
        rattler, red-bellied snake, red-tailed hawk, redhead, ribbon snake, rock python,
        royal, ruff, saki, scavenger, scollop, sea bird, shire, sierra, sire, skate,
        smelt, snipe, snowflake, soldier, solitaire, spat, stint, stray, stunt,
        suckling, survivor, sweeper, swine, thresher, tinker, tomcat, tube-nosed fruit bat,
        turkey cock, vermin, vertebrate, watchdog, weaver, whiff, wild dog, wild horse,
        windowpane, worker, worker bee, yearling, young, mongrel, mutt, bronco, hound,
        tabby, crawfish, cottontail, woodchuck, water buffalo, possum, chimp, rhino,
        pup, gnu, grizzly, copperhead, rattlesnake, primate, rodent, mammal, marsupial,
        reptile, amphibian, insect, bird, fish, crustacean, mollusk, shellfish, guppy,
        grouper, haddock, halibut, flounder, anchovy, mackerel, sardine, catfish,
        bass, carp, cod, herring, minnow, swordfish, loon, mallard, gander, gosling,
        duckling, heifer, steer, gelding, filly, palomino, mustang, dachshund, collie,
        beagle, poodle, spaniel, terrier, retriever, greyhound, husky, bulldog,
        fox terrier, setter, bloodhound, alley cat, goldfish, bullfrog, earthworm, bedbug,
        gerbil, garter snake, boa constrictor, bluebird, blackbird, mockingbird, jay,
        grouse, partridge, ladybug, prawn, Cardigan, booby, chow,
        courser, cuckoo-bumblebee, giant, grub, nutcracker, poultry, thoroughbred, bug,
        bunny, burro, fledgling
        """,
        add="""
        aardvark, albatross, alligator, alpaca, anaconda, ant, anteater, antelope, ape,
        armadillo, baboon, badger, barn owl, bat, bear, beaver, bee, beetle, bison, boar,
        bobcat, buffalo, bull, bumblebee, butterfly, buzzard, calf, camel, canary,
        caribou, cat, caterpillar, centipede, chameleon, cheetah, chicken, chimpanzee,
        chipmunk, clam, cobra, cockatoo, cockroach, condor, cougar, cow, coyote, crab,
        crane, cricket, crocodile, crow, cub, cuckoo, deer, dingo, doe, dog, dolphin,
        donkey, dormouse, dove, dragonfly, duck, eagle, eel, egret, elephant, elk, emu,
        ermine, ewe, falcon, fawn, ferret, finch, firefly, flamingo, flea, fly, foal,
        fox, frog, gazelle, gecko, giraffe, gnat, goat, goose, gorilla, grasshopper,
        grizzly bear, guinea pig, gull, hamster, hare, hawk, hedgehog, hen, heron,
        hippopotamus, hornet, horse, hummingbird, hyena, ibis, iguana, jackal, jackdaw,
        jaguar, jellyfish, kangaroo, kestrel, killer whale, kingfisher, kitten, kiwi,
        koala, ladybird, lamb, lark, leech, lemur, leopard, lion, lioness, lizard, llama,
        lobster, locust, louse, lynx, macaw, magpie, manatee, mare, meerkat, mink, mole,
        mongoose, monkey, moose, mosquito, moth, mouse, mule, mussel, newt, nightingale,
        ocelot, octopus, opossum, orangutan, ostrich, otter, owl, ox, oyster, panda,
        panther, parakeet, parrot, peacock, pelican, penguin, pheasant, pig, pigeon, pike,
        piranha, platypus, polar bear, pony, porcupine, porpoise, puffin, puma, puppy,
        python, quail, rabbit, raccoon, ram, rat, raven, reindeer, rhinoceros, robin,
        rook, rooster, salamander, salmon, scorpion, sea lion, sea turtle, seahorse,
        seal, shark, sheep, shrew, shrimp, skunk, sloth, slug, snail, snake, sow, sparrow,
        spider, squid, squirrel, stag, stallion, starfish, starling, stingray, stoat,
        stork, swallow, swan, swift, tadpole, tapir, tarantula, termite, thrush, tick,
        tiger, toad, tortoise, toucan, trout, tuna, turkey, turtle, viper, vole, vulture,
        wallaby, walrus, warthog, wasp, weasel, whale, wildcat, wildebeest, wolf,
        wolverine, wombat, woodpecker, worm, wren, yak, zebra
        """,
    ),
    dict(
        name="clothing",
        roots=["clothing.1", "garment.1", "footwear.1", "headdress.1"],
        drop="""
        accessory, apparel, array, attire, blue, boa, bra, brassiere, briefs, britches,
        cartridge belt, clothes, clothing, cope, cords, denim, diaper, domino, drawers,
        duds, formal, fur, furnishing, garb, garment, gray, halter, head covering,
        hip pad, holster, hose, hosiery, ironing, khakis, laundry, lid, lingerie,
        lumberjack, macintosh, masquerade, mending, millinery, mink, motley, muffler,
        napkin, nappy, outfit, overall, pant, pantie, panty, picture hat, regalia,
        reversible, sailor, saree, scanty, scrubs, separate, sheath, silks, slops,
        spat, stays, straightjacket, street clothes, stretch pants, suspender, sweats,
        switch, tails, thong, threads, trappings, trouser, trunks, turtle, uplift,
        vestment, washables, washing, waterproof, wear, weeds, wrapper, leotards,
        underpants, undergarment, footwear, girdle, sweat suit, bush jacket,
        swimming trunks, jersey, legging, boxers, knickers, tweed, flannel, toupee,
        gauntlet, sport shirt, sports jacket, smoking jacket, ten-gallon hat,
        straw hat, tiara, wig, bathing suit, stocking, sock, kerchief, loincloth,
        mitten, glove, necktie, fur-piece, slicker, wrap, collar, bowler
        """,
        add="""
        anorak, apron, ball gown, balaclava, baseball cap, bathrobe, beanie, belt, beret,
        bikini, blazer, blouse, boater, bodice, bonnet, boots, bow tie, bowler hat,
        braces, breeches, bustle, cape, cardigan, cassock, chemise, cloak, clogs, coat,
        corset, costume, cravat, crinoline, cummerbund, dinner jacket, doublet,
        dressing gown, dress, dungarees, earmuffs, evening gown, fedora, fez, flat cap,
        flip-flops, frock, frock coat, gloves, gown, habit, hat, headscarf, helmet,
        high heels, hood, hoodie, jacket, jeans, jerkin, jumper, kaftan, kilt, kimono,
        leather jacket, leggings, leotard, mask, miniskirt, mittens, moccasins, muff,
        negligee, neckerchief, nightcap, nightgown, nightshirt, overalls, overcoat,
        pajamas, parka, petticoat, pinafore, poncho, pullover, pyjamas, raincoat, robe,
        sandals, sari, sarong, scarf, shawl, shirt, shoes, shorts, skirt, slippers,
        smock, sneakers, socks, sombrero, stetson, stockings, stole, suit, sun hat,
        sweater, swimsuit, tabard, tailcoat, tie, tights, toga, top hat, trainers,
        trench coat, trilby, trousers, t-shirt, tunic, turban, turtleneck, tuxedo,
        uniform, veil, vest, waistcoat, wedding dress, wellingtons, windcheater
        """,
    ),
    dict(
        name="colours",
        roots=["chromatic_color.1", "achromatic_color.1"],
        faker=["color.human"],
        drop="""
        Davy's gray, bleach, blond, blonde, bone, cardinal, carnation, chalk,
        complementary, drab, pastel, tattletale grey, whiteness, wheat, straw, raw sienna,
        charcoal gray, silver gray, yellowish brown, light brown, gray, canary, maize,
        lemon, orchid, cyan, salmon, lime, wine, caramel, tangerine, apricot
        """,
        add="""
        amber, apple green, aquamarine, ash grey, auburn, azure, baby blue, beige, black,
        blood red, blue, blush pink, bottle green, brick red, bronze, brown, burgundy,
        burnt orange, burnt sienna, butter yellow, canary yellow, cerise, cerulean,
        champagne, charcoal, charcoal grey, chartreuse, cherry red, chestnut, chocolate,
        cinnamon, claret, cobalt, cobalt blue, copper, coral, cornflower blue, cream,
        crimson, dark blue, dove grey, duck-egg blue, ebony, ecru, emerald, emerald green,
        fawn, forest green, fuchsia, gold, golden, green, grey, gunmetal grey, hazel,
        honey, hot pink, ice blue, indigo, ivory, jade, jet black, khaki, lavender,
        lemon yellow, lilac, lime green, magenta, mahogany, maroon, mauve, midnight blue,
        mint green, moss green, mustard, navy, navy blue, ochre, off-white, olive,
        olive green, orange, oxblood, pale blue, pale pink, peach, pearl grey, pea green,
        periwinkle, pewter, pink, platinum, plum, powder blue, primrose yellow,
        puce, purple, raspberry, red, rose, rose pink, royal blue, ruby, russet, rust,
        saffron, sage green, salmon pink, sand, sapphire, scarlet, sea green, sepia,
        silver, sky blue, slate grey, snow white, steel blue, tan, taupe, teal,
        terracotta, topaz, turquoise, ultramarine, umber, vermilion, violet, white,
        wine red, yellow
        """,
    ),
    dict(
        name="emotions",
        roots=["feeling.1"],
        drop="""
        American Dream, abandon, abomination, addiction, affect, aggression,
        aggressiveness, appetite, approval, ardor, ardour, boding, boot,
        brotherhood, buoyancy, caprice, care, caring, chafe, chill, compatibility,
        complex, conceit, conflict, conscience, creeps, cruelty, daze, defeat,
        despising, despite, dignity, dream, ego, egotism, electricity, emotion,
        emotional state, emulation, enlightenment, esteem, fancy, fatigue, favour,
        feeling, feelings, fellow feeling, fervor, fervour, fetish, fever, fidget,
        fit, gloat, gravity, guilt pang, harassment, heaviness, humor, humour,
        impulse, inferiority complex, ingratitude, insight, intimidation,
        intoxication, itch, kick, leaning, levity, lightness, liking, meekness,
        mood, nationalism, nausea, offence, offense, oppression, pall, partiality,
        pathos, penance, penchant, pet, phlegm, pique, preference, propensity,
        quality of life, quiver, radiance, rancor, repose, ruthlessness, sadism,
        scruple, security, sensation, sensibility, sensitivity, sensuality,
        seriousness, sex, shiver, sinking, solemnity, soul, spleen, stab, stewing,
        stir, stomach, stupor, sulk, surrender, taste, temper, temptation, tendency,
        tingle, torture, triumph, twinge, undertow, unpleasantness, unrest, urge,
        vanity, venom, warmth, warpath, whim, wildness, wish, wishing, worship,
        wound, yen, zeal, zest, good humor, pain, suffering, hurt, mercy,
        forgiveness, relaxation, peace, comfort, hysteria, abhorrence, antipathy,
        commiseration, compunction, consternation, discouragement, displeasure,
        disquiet, exaltation, exultation, gratification, jubilation, languor,
        merriment, mortification, penitence, rapture, repentance, repugnance,
        repulsion, rue, tranquility, veneration, tedium, hesitancy, gaiety, enmity,
        rancour, animosity, antagonism, aversion, benevolence, malevolence, malice,
        encouragement, devastation, attachment, closeness, intimacy, belonging,
        isolation, crush, glee, pang, ambition, aspiration, qualm, premonition,
        craving, hankering, pining, lust, loyalty, dedication, reverence, respect,
        mourning, bereavement, grievance, grudge, tantrum, wrath, ire, peeve,
        vexation, aggravation,
        bravery, brooding, concern, consolation, earnestness, expectation, friendliness,
        fulfillment, gloating, goodwill, hilarity, letdown, madness, playfulness, poignancy,
        rejoicing, relish, scare, self-esteem, self-pride, self-respect, self-satisfaction,
        sentiment, shudder, sincerity, solace, tumult
        """,
        add="""
        abandonment, admiration, adoration, affection, agitation, agony, alarm,
        alienation, amazement, ambivalence, amusement, anger, angst, anguish, annoyance,
        anticipation, anxiety, apathy, apprehension, astonishment, awe, betrayal,
        bewilderment, bitterness, bliss, boredom, bravado, calm, calmness, chagrin,
        cheerfulness, compassion, complacency, confidence, confusion, contempt,
        contentment, courage, curiosity, cynicism, defiance, dejection, delight, desire,
        desolation, despair, desperation, determination, devotion, disappointment,
        disbelief, discomfort, discontent, disdain, disgust, dislike, dismay,
        dissatisfaction, distaste, distress, doubt, dread, eagerness, ecstasy, elation,
        embarrassment, empathy, enchantment, enjoyment, ennui, enthusiasm, envy,
        euphoria, exasperation, excitement, exhilaration, expectancy, exuberance,
        fascination, fear, fondness, foreboding, fright, frustration, fulfilment, fury,
        gloom, gratitude, grief, guilt, happiness, hatred,
        heartache, heartbreak, helplessness, homesickness, hope, hopelessness, horror,
        hostility, humiliation, humility, hurt pride, impatience, indifference,
        indignation, infatuation, insecurity, irritation, jealousy, joy, loathing,
        loneliness, longing, love, melancholy, misery, misgiving, mistrust, nervousness,
        nostalgia, optimism, outrage, panic, passion, pessimism, pity, pleasure, pride,
        rage, regret, rejection, relief, reluctance, remorse, resentment, resignation,
        restlessness, revulsion, sadness, satisfaction, schadenfreude, scorn,
        self-doubt, self-pity, sentimentality, serenity, shame, shock, shyness, smugness,
        sorrow, spite, suspense, suspicion, surprise, sympathy, tenderness, terror,
        thrill, timidity, torment, trepidation, trust, uncertainty, unease, uneasiness,
        unhappiness, vulnerability, wanderlust, wistfulness, woe, wonder, worry, yearning
        """,
    ),
    dict(
        name="foods",
        roots=["food.2", "dish.2", "edible_fruit.1", "vegetable.1"],
        faker=["food.fruit", "food.vegetable", "food.meat"],
        drop="""
        bartlett pear, bird, black bread, bologna, bomber, brat, broiler, buffalo,
        chile, chilly, chili, chuck, cling, coral, dark bread, delicatessen, dish,
        dowdy, duckling, eater, emperor, filet, flank, food, fowl, frank, grinder,
        grouse, hare, hen, iceberg, jumble, kiss, loaf of bread, loin, mush, neck,
        organs, partridge, pike, plaice, porcupines, produce, puff, puffer, quail,
        quark, rack, rib, roe, rump, saddle, scollop, shin, shoulder, smelt, snap,
        special, sprinkles, spud, sub, submarine, torpedo, twister, undercut, western,
        wedge, windfall, wrap, cooky, caviare, cantaloup, barbeque, yoghourt, yoghurt,
        legume, vegetable, greens, sweet orange, ham and eggs, citrus, berry, cereal,
        catfish, crawfish, crayfish, grouper, haddock, halibut, flounder, swordfish,
        herring, carp, cod, eel, emu, crocodile, kangaroo, ostrich, pigeon, goose,
        turkey, rabbit, duck, chicken, lamb, pork, beef, salmon, venison, fish, snail,
        octopus, squid, bush tomato, butternut pumpkin, cavalo, corella pear,
        fingerlime, incaberry, jarrahdale pumpkin, kiwiberry, nashi pear, papaw,
        rockmelon, carob carrot, french eschallots, dried chinese broccoli,
        english spinach, snowpea sprouts, hijiki, asian greens, butternut lettuce,
        bean shoots, broccolini, purple carrot, cos lettuce, blood orange, cumquat,
        custard apple, dried apricot, feijoa, goji berry, juniper berry, kiwi fruit,
        longan, loquat, mangosteen, starfruit, sultana, tangelo, arugula, beans,
        bok choy, capers, chilli pepper, chinese cabbage, cornichons, daikon,
        fresh chillies, green pepper, iceberg lettuce, jerusalem artichoke, jicama,
        kohlrabi, leeks, peppers, potatoes, radicchio, red cabbage, red pepper,
        sun dried tomatoes, swiss chard, turnips, bean sprouts, chives, dragonfruit,
        elderberry, honeydew melon, passionfruit, mulberry, persimmon, guava, lychee,
        mandarin, currant, prune, cranberry, endive, okra, rhubarb, yam, plantain,
        pumpernickel, tripe, frankfurter, salami, grits, mousse, fritter, omelet,
        jerky, sauerkraut, tortilla, mutton, veal, liver, fillet, sirloin, loaf, patty,
        burger, chop, roast, donut, turnover, cobbler, bun, sweet roll, cracker, crisp,
        wafer, cookie, English muffin, pea soup, noodle, macaroni, dumpling,
        unleavened bread, leg of lamb, lemon meringue pie, blueberry pie, hash, pastry,
        oatmeal, meat, seafood, shellfish, poultry, clam, mussel, scallop, prawn,
        sardine, tuna, trout, anchovy, mackerel, fries, lentil, Delicious, liquor,
        sole, sprout, bean, beet, pea, green bean, chilli, pheasant
        """,
        add="""
        apple, apple pie, apricot, artichoke, asparagus, aubergine, avocado, bacon,
        bacon and eggs, bagel, baked beans, baked potato, banana, barbecue, beef stew,
        beetroot, biscuit, blackberry, black pudding, blueberry, boiled egg, bread,
        bread and butter, bread pudding, broccoli, broth, brownie, brussels sprouts,
        butter, cabbage, cake, candyfloss, cantaloupe, carrot, carrot cake, casserole,
        cauliflower, caviar, celery, cheese, cheesecake, cherry, cherry pie, chestnut,
        chicken curry, chicken soup, chili con carne, chips, chocolate, chocolate cake,
        chop suey, chowder, coconut, cornbread, corned beef, cottage pie, crab cake,
        cranberry sauce, cream cake, crepe, crumpet, cucumber, cupcake, curry, custard,
        custard tart, date, doughnut, dumplings, eggplant, fig, fish and chips,
        fish pie, flapjack, french fries, french toast, fried chicken, fried egg,
        fruitcake, fudge, garlic, garlic bread, gingerbread, goulash, granola, grape,
        grapefruit, gravy, green beans, gruel, ham, ham sandwich, hamburger, hash browns,
        honey, hot dog, hotpot, ice cream, jam, jelly, kebab, kidney pie, kipper,
        lamb chop, lasagne, leek, lemon, lemon tart, lentil soup, lettuce, lime,
        liver and onions, lobster, macaroni cheese, mango, marmalade, marzipan,
        mashed potato, meatballs, meat pie, melon, meringue, mince pie, muffin,
        mushroom, mushroom soup, mustard, noodles, nougat, oatcake, olive, omelette,
        onion, onion soup, orange, oyster, pancake, papaya, parsnip, pasta, pasty, peach,
        peanut butter, pear, peas, pepper, pickles, pie, pineapple, pizza, plum,
        plum pudding, pomegranate, popcorn, porridge, pork chop, pork pie, pot roast,
        potato, potato salad, pretzel, pudding, pumpkin, pumpkin pie, quiche, radish,
        raisin, raspberry, ratatouille, rhubarb crumble, rice, rice pudding, risotto,
        roast beef, roast chicken, roast goose, roast lamb, roast pork, roast turkey,
        salad, sandwich, sausage, sausage roll, scone, scrambled eggs, shepherd's pie,
        shortbread, shrimp, smoked salmon, soup, spaghetti, spinach, sponge cake,
        squash, steak, steak pie, stew, strawberry, strawberry jam, stuffing, sushi,
        sweet potato, sweetcorn, taco, tangerine, tart, toast, toffee, tomato,
        tomato soup, treacle tart, trifle, truffle, turnip, vegetable soup, waffle,
        walnut, watermelon, wedding cake, yogurt, zucchini
        """,
    ),
    dict(
        name="plants",
        roots=["flower.1", "tree.1", "shrub.1", "herb.1", "vine.1", "grass.1", "fern.1"],
        drop="""
        Japanese cherry, Ribes sanguineum, arbor, bent, bittersweet, blackjack, blinks,
        brake, bugle, chatterbox, cheat, chess, cheese, cleavers, climber, clocks,
        composite, dock, elder, everlasting, flamboyant, galaxy, garden heliotrope,
        golden glow, honesty, hop, hops, legume, marihuana, marijuana, may, mum, pixie,
        pixy, plantain lily, poke, rape, rocket, rue, sallow, sang, savory, simple,
        snag, sweet shrub, thrift, torch, trumpets, weld, white violet, vegetable, bay,
        pink, cosmos, indigo, spelt, locust, artichoke, asparagus, avocado, banana,
        beet, broccoli, cabbage, cantaloup, cantaloupe, carrot, cauliflower, celery,
        cucumber, eggplant, endive, lettuce, melon, okra, parsnip, pea, peanut,
        pumpkin, radish, spinach, squash, tomato, turnip, watermelon, yam, zucchini,
        potato, popcorn, pineapple, papaya, mango, kiwi, grapefruit, tangerine,
        nectarine, peach, pear, plum, lemon, orange, cherry, fig, apricot, pomegranate,
        strawberry, blueberry, cranberry, currant, coconut, cashew, pistachio, pecan,
        walnut, almond, maize, rice, wheat, barley, rye, corn, hemp, cotton, tobacco,
        coffee, tea, cacao, vanilla, cinnamon, clove, nutmeg, ginger, paprika, pepper,
        mustard, horseradish, licorice, liquorice, caper, lentil, bean, rhubarb, gourd,
        marrow, citrus, cereal, grape, apple, lime tree, shrub, tree, flower, herb,
        vine, grass, sapling, rose of Sharon, balm of Gilead, Virginia creeper, broom,
        mahogany, ebony, teak, ash, olive, chestnut, bush, conifer, fruit tree,
        yellow pine, scrub oak, coco palm, cypress tree, hickory, heath, viola, reed,
        bluegrass, plantain, sage, dill, Maria, pussy willow, palm
        """,
        add="""
        acacia, agave, aloe, apple tree, ash tree, aspen, azalea, bamboo, banyan, baobab,
        basil, beech, begonia, birch, blackthorn, bluebell, bougainvillea, box tree,
        bracken, bramble, bulrush, buttercup, cactus, camellia, carnation, catnip,
        cedar, cherry tree, chestnut tree, chrysanthemum, clover, columbine,
        cornflower, cottonwood, cowslip, crocus, cypress, daffodil, dahlia, daisy,
        dandelion, delphinium, dogwood, edelweiss, elm, eucalyptus, fern, fig tree, fir,
        forget-me-not, foxglove, fuchsia, gardenia, geranium, gorse, grapevine, hawthorn,
        hazel, heather, hemlock, hibiscus, holly, hollyhock, honeysuckle,
        horse chestnut, hyacinth, hydrangea, iris, ivy, jacaranda, jasmine, juniper,
        kelp, larch, laurel, lavender, lemon tree, lichen, lilac, lily,
        lily of the valley, lotus, lupin, magnolia, mangrove, maple, marigold, mint,
        mistletoe, morning glory, moss, myrtle, nettle, oak, oleander, olive tree,
        orange tree, orchid, palm tree, pansy, parsley, peony, peppermint, periwinkle,
        petunia, pine, poinsettia, poplar, poppy, primrose, privet, redwood,
        rhododendron, rose, rosebush, rosemary, rowan, sagebrush, sandalwood, seaweed,
        sequoia, shamrock, snapdragon, snowdrop, spearmint, spruce, sugar maple,
        sunflower, sweet pea, sycamore, thistle, thyme, tulip, tumbleweed, violet,
        walnut tree, water lily, weeping willow, wild rose, willow, wisteria, yew
        """,
    ),
    dict(
        name="sounds",
        roots=["sound.4", "noise.1", "sound.1", "cry.1", "call.5"],
        drop="""
        bay, bell, boot, call, chorus, drum, grate, noisiness, pant, pat, plump,
        raspberry, rolling, ring, song, sound, strum, unison, voice, whack, hushing,
        hue and cry, shrilling, clamoring, clamouring, clamor, miaow, whir, spattering,
        splattering, sputtering, banging, bellowing, blaring, chattering, clucking,
        clumping, creaking, crackling, dripping, growling, grumbling, hissing,
        hollering, humming, knocking, murmuring, muttering, pealing, popping, rattling,
        ringing, roaring, rumbling, rustling, scraping, screaming, screeching,
        shouting, shrieking, tapping, thumping, ticking, trampling, whirring,
        whispering, whistling, yelling, yelping, cracking, clump, plop, splat, spatter,
        ting, toot, gargle, gobble, noise, holler, catcall, chink, whiz, peep, cheep,
        battle cry, outcry, grinding, scratching, throbbing, cry, boo, chug,
        clickety-click, fizzle, footstep, mew, quaver, rap, splatter, sputter, trample,
        crow
        """,
        add="""
        applause, babble, bang, bark, bells ringing, bellow, birdsong, blare, blast, bleat,
        boom, bray, breaking glass, buzz, cackle, caw, chatter, chime, chirp, church bells,
        clack, clamour, clang, clank, clap, clash, clatter, click, clink, clip-clop,
        cluck, coo, crackle, crash, creak, croak, crunch, din, distant thunder, drip,
        drumbeat, echo, explosion, fizz, footsteps, giggle, groan, growl, grumble, grunt,
        gunshot, gurgle, hammering, heartbeat, hiss, hoot, howl, hubbub, hum, jangle,
        jingle, knock, laughter, lullaby, meow, moan, moo, murmur, mutter, neigh, patter,
        peal, ping, plink, pop, purr, quack, racket, rattle, roar, rumble, rustle, scrape,
        scream, screech, shriek, shuffle, sigh, siren, sizzle, slam, snap, snarl, sneeze,
        snore, snort, sob, splash, squawk, squeak, squeal, squelch, static, swish, tap,
        thud, thump, thunder, tick, ticking clock, tinkle, toll, tramp of boots, twang,
        tweet, twitter, uproar, wail, whimper, whine, whinny, whirr, whisper, whistle,
        whoop, whoosh, wind chimes, yelp, yodel, yowl
        """,
    ),
    dict(
        name="vehicles",
        roots=["vehicle.1", "craft.2"],
        faker=["vehicle.type"], faker_lower=True,
        drop="""
        Conestoga wagon, air-to-surface missile, amphibian, attack aircraft carrier, auto,
        ballistic missile, bandwagon, bark, bob, camper trailer, carrier, chuck wagon,
        compact, craft, cruiser, dandy, derelict, diner, dugout, electric, engine,
        funny wagon, gig, guided missile, hackney, heap, hulk, hydroplane,
        intercontinental ballistic missile, jolly, lander, launch, laundry truck,
        lighter, limber, military vehicle, missile, picket boat, picket ship, pirate,
        pontoon, projectile, racer, ricksha, rig, rolling stock, saloon, sausage, smack,
        smoker, snowplough, space probe, sub, sulky, tandem, technical, tower,
        training ship, trolley, vehicle, vessel, waggon, weapons carrier, whaler,
        wrecker, crew cab pickup, extended cab pickup, cargo van, passenger van, suv,
        boxcar, freight car, caboose, pram, stroller, wheelbarrow, shipwreck, flagship,
        plane, aeroplane, jet plane, bomber, fighter, chopper, bike, motorbike, taxicab,
        lorry, pickup, sled, streetcar, trolley car, ship, boat, aircraft, jet,
        Caterpillar, Stinger, balloon, bobsled, rowboat, tug, snowplow, camper, ark
        """,
        add="""
        aircraft carrier, airliner, airship, ambulance, armoured car, barge, battleship,
        bicycle, biplane, bobsleigh, bulldozer, bus, cable car, camper van, canal boat,
        canoe, caravan, carriage, cart, catamaran, chariot, clipper, coach,
        combine harvester, convertible, covered wagon, cruise ship, delivery van,
        destroyer, dinghy, dog sled, double-decker bus, dump truck, ferry, fighter jet,
        fire engine, fishing boat, forklift, freight train, frigate, galleon, galley,
        glider, gondola, hansom cab, hearse, helicopter, horse and cart, hot rod,
        hot-air balloon, houseboat, hovercraft, ice-cream van, icebreaker, jeep, jet ski,
        kayak, lifeboat, limousine, locomotive, longboat, minibus, monorail, moped,
        motor launch, motorboat, motorcycle, narrowboat, ocean liner, oil tanker,
        paddle steamer, penny-farthing, police car, punt, quad bike, raft, removal van,
        rickshaw, rocket, rowing boat, sailing ship, schooner, scooter, seaplane, sedan,
        skateboard, sleigh, snowmobile, space shuttle, spaceship, speedboat, sports car,
        stagecoach, station wagon, steam train, steamroller, steamship, submarine,
        tank, taxi, tractor, train, tram, trawler, tricycle, trolleybus, truck,
        tugboat, unicycle, van, wagon, yacht, zeppelin
        """,
    ),
]

# ---------------------------------------------------------------- lists chosen by hand
# (single words are checked against WordNet to catch misspellings)

HAND_LISTS = [
    dict(
        name="bodyparts", pos="n",
        add="""
        abdomen, Achilles tendon, ankle, arm, armpit, artery, back, backbone, beard,
        belly, belly button, biceps, bladder, blood, bone, brain, breastbone, brow,
        calf, cartilage, cheek, cheekbone, chest, chin, collarbone, cornea, dimple,
        ear, eardrum, earlobe, elbow, eye, eyeball, eyebrow, eyelash, eyelid, face,
        fingernail, finger, fingertip, fist, flesh, foot, forearm, forehead, freckle,
        funny bone, gall bladder, gums, hair, hamstring, hand, head, heart, heel, hip,
        index finger, instep, intestines, iris, jaw, jawbone, jugular, kidney, knee,
        kneecap, knuckle, lap, larynx, leg, ligament, limb, lip, little finger, liver,
        lung, marrow, mole, molar, mouth, muscle, nail, navel, neck, nerve, nose,
        nostril, palm, pancreas, pelvis, pupil, rib cage, rib, scalp, scar, shin,
        shoulder, shoulder blade, sinew, skeleton, skin, skull, sole, spine, spleen,
        stomach, sweat, tear duct, temple, tendon, thigh, thumb, thumbnail, throat,
        toe, toenail, tongue, tonsils, tooth, torso, vein, vertebra, vocal cords,
        waist, whiskers, windpipe, wisdom tooth, womb, wrist, cuticle, hairline,
        nape, knee joint, ring finger, middle finger, backside, bottom, fang, claw, paw,
        hoof, mane, tail, wing, feather, beak, talon, tusk, horn, antler, whisker,
        gill, fin, scale, snout, trunk, udder, hump, pouch, tentacle
        """,
    ),
    dict(
        name="characters", pos="n",
        add="""
        acrobat, adventurer, alchemist, amnesiac, apprentice, aristocrat, assassin,
        astronaut, bandit, bard, beggar, bodyguard, bounty hunter, bride, bridegroom,
        brother, busybody, castaway, charlatan, chieftain, child prodigy, con artist,
        conspirator, courier, courtesan, cousin, coward, crone, cult leader, deserter,
        detective, dowager, drifter, druid, duchess, duke, eavesdropper, emperor,
        empress, exile, fortune teller, fugitive, gambler, gangster, ghost hunter,
        godmother, gossip, governess, grandfather, grandmother, gravedigger, guardian,
        healer, heir, heiress, hermit, highwayman, hostage, informant, inheritor,
        innkeeper, inventor, journalist, judge, king, knight, landlady, librarian,
        lighthouse keeper, lost child, madman, magician, maid, matchmaker, mentor,
        mercenary, merchant, midwife, miser, missionary, monk, mother, mourner,
        mystic, nanny, neighbour, newcomer, nomad, novice, nun, oracle, orphan, outlaw,
        pawnbroker, peasant, pilgrim, pirate, poacher, poet, prince, princess,
        prisoner, prodigal son, prophet, queen, rebel, recluse, refugee, renegade,
        rival, runaway, sailor, scholar, scientist, scoundrel, sea captain, seer,
        servant, shapeshifter, sheriff, sister, smuggler, soldier, sorceress, spinster,
        spy, squire, stepmother, stowaway, stranger, street urchin, suitor, survivor,
        swindler, thief, time traveller, tinker, traitor, tramp, trickster, twin,
        usurper, vagabond, veteran, vicar, vigilante, villain, warlord, watchman,
        widow, widower, witch, witness, wizard
        """,
    ),
    dict(
        name="cities",
        add="""
        Aberdeen, Accra, Adelaide, Addis Ababa, Alexandria, Algiers, Amsterdam, Ankara,
        Antwerp, Athens, Atlanta, Auckland, Baghdad, Baltimore, Bangkok, Barcelona,
        Beijing, Beirut, Belfast, Belgrade, Berlin, Birmingham, Bogota, Bologna, Bombay,
        Bordeaux, Boston, Bristol, Bruges, Brussels, Bucharest, Budapest, Buenos Aires,
        Cairo, Calcutta, Cambridge, Canterbury, Cape Town, Caracas, Cardiff, Casablanca,
        Chicago, Cologne, Constantinople, Copenhagen, Cork, Damascus, Delhi, Denver,
        Detroit, Dresden, Dubai, Dublin, Dubrovnik, Edinburgh, Florence, Frankfurt,
        Geneva, Genoa, Glasgow, Granada, Hamburg, Hanoi, Havana, Helsinki, Hong Kong,
        Honolulu, Houston, Istanbul, Jakarta, Jerusalem, Johannesburg, Kabul, Karachi,
        Kathmandu, Kiev, Kingston, Krakow, Kyoto, Lagos, Las Vegas, Leeds, Leipzig, Lima,
        Lisbon, Liverpool, London, Los Angeles, Lyon, Madrid, Manchester, Manila,
        Marrakesh, Marseille, Melbourne, Memphis, Mexico City, Miami, Milan, Montreal,
        Moscow, Mumbai, Munich, Nairobi, Naples, Nashville, New Orleans, New York, Nice,
        Odessa, Osaka, Oslo, Ottawa, Oxford, Palermo, Paris, Perth, Philadelphia, Prague,
        Quebec, Reykjavik, Riga, Rio de Janeiro, Riyadh, Rome, Rotterdam, Saint Petersburg,
        Salzburg, San Francisco, Santiago, Sao Paulo, Sarajevo, Seattle, Seoul, Seville,
        Shanghai, Singapore, Sofia, Stockholm, Strasbourg, Sydney, Taipei, Tangier,
        Tehran, Tel Aviv, The Hague, Timbuktu, Tokyo, Toledo, Toronto, Trieste, Tripoli,
        Tunis, Turin, Valencia, Vancouver, Venice, Verona, Vienna, Vilnius, Warsaw,
        Washington, Wellington, Winchester, York, Zagreb, Zanzibar, Zurich
        """,
    ),
    dict(
        name="conflicts",
        add="""
        a betrayal by a trusted friend, a blackmail letter, a border dispute,
        a broken engagement, a broken promise, a bullying boss, a child who runs away,
        a clash of loyalties, a contested will, a custody battle, a debt that must be paid,
        a dying wish that cannot be kept, a family feud, a fight for survival,
        a forbidden love, a forged document, a framed innocent, a game that turns deadly,
        a ghost that wants something, a hidden illness, a hostile takeover,
        a jealous sibling, a kidnapping, a land dispute, a lie that grows, a long siege,
        a lost inheritance, a love triangle, a marriage of convenience, a missing person,
        a mistaken identity, a mutiny, a neighbour's grudge, a past that returns,
        a plague in the town, a political scandal, a power struggle, a prophecy,
        a question of honour, a rebellion, a rescue against the odds, a rigged election,
        a rivalry between friends, a secret affair, a secret identity, a shipwreck,
        a stolen birthright, a stolen treasure, a storm that cuts them off, a strike,
        a test of faith, a trial for a crime not committed, a vow of silence,
        a war between neighbours, a wedding that must not happen, a wrongful arrest,
        an arranged marriage, an old enemy returns, an unpaid debt, an unwanted heir,
        an unwelcome guest, ambition against loyalty, addiction, class prejudice,
        corruption in high places, crime and punishment, desire against duty,
        a doctor's impossible choice, exile from home, faith against doubt, famine,
        greed against conscience, guilt over an accident, honour against love,
        humans against machines, individual against society, invasion, jealousy,
        man against nature, mother against daughter, father against son, a poisoning,
        old ways against new, pride before a fall, revenge for a murder, rich against poor,
        sacrifice for a loved one, science against superstition, self against self,
        sibling rivalry, survival in the wilderness, temptation, the end of the world,
        the last survivor, the outsider who is feared, truth against loyalty,
        two suitors, war, a chase across the country, a duel at dawn, a heist gone wrong,
        a hostage situation, a lost map, a race against time, a ransom demand,
        a spy in the household, an impossible promise, a curse on the family,
        a double life, a confession that is not believed, a witness who lies,
        a disputed discovery, a flood, an earthquake, a wildfire, a fallen hero,
        a betrayed king, a deserted soldier, a stranger in town
        """,
    ),
    dict(
        name="creatures",
        add="""
        alien, angel, automaton, banshee, basilisk, behemoth, bigfoot, bogeyman, boggart,
        brownie, centaur, cerberus, changeling, cherub, chimera, cockatrice, cyclops,
        demon, devil, djinn, doppelganger, dragon, dryad, dwarf, elemental, elf, fairy,
        faun, fire spirit, gargoyle, genie, ghost, ghoul, giant, gnome, goblin, golem,
        gorgon, gremlin, griffin, harpy, headless horseman, hellhound, hippogriff,
        hobgoblin, homunculus, hydra, imp, incubus, kelpie, kobold,
        kraken, lake monster, leprechaun, leviathan, lizard man, manticore,
        mermaid, merman, minotaur, mummy, naga, naiad, nymph, ogre, oni, pegasus,
        phantom, phoenix, pixie, poltergeist, revenant, roc, sasquatch, satyr,
        sea serpent, selkie, seraph, shade, shapeshifter, siren, skeleton, spectre,
        sphinx, spirit, sprite, succubus, sylph, thunderbird, titan, troll,
        undine, unicorn, valkyrie, vampire, warlock, water spirit, wendigo, werewolf,
        will-o'-the-wisp, witch, wraith, wyvern, yeti, zombie, giant spider,
        sea monster, talking cat, wise owl, fox spirit, wood spirit, ghost ship,
        walking dead, frost giant, fire giant
        """,
    ),
]

HAND_LISTS += [
    dict(
        name="events",
        add="""
        accident, anniversary, arrest, assassination, auction, audition, avalanche,
        ball, baptism, banquet, battle, birth, birthday party, blackout, blizzard,
        boat race, bonfire night, book launch, break-in, breakup, burglary, carnival,
        ceasefire, celebration, ceremony, christening, circus, collapse, concert,
        confession, contest, coronation, county fair, court case, crash, cricket match,
        dance, death, debut, departure, disappearance, divorce, dinner party, drought,
        duel, earthquake, eclipse, election, elopement, engagement, epidemic, escape,
        eviction, examination, execution, exhibition, expedition, explosion, famine,
        farewell party, feast, festival, fire, first day at school, first kiss, flood,
        football match, funeral, gala, garden party, graduation, harvest festival, heist,
        homecoming, hunt, inauguration, initiation, interview, invasion, job interview,
        journey, jubilee, kidnapping, landslide, masked ball, meeting, memorial, migration,
        miracle, murder, mutiny, opening night, parade, pilgrimage, picnic, plague,
        premiere, prize-giving, protest, race, raid, rebellion, recital, reckoning,
        rescue, retirement, reunion, revolution, riot, robbery, royal visit, sale,
        school play, scandal, seance, shipwreck, siege, solar eclipse, storm, strike,
        summit, surprise party, tea party, theft, tournament, trial, tsunami,
        village fete, volcanic eruption, vigil, wake, war, wedding, wedding anniversary
        """,
    ),
    dict(
        name="genres",
        faker=["book.genre"], faker_lower=True,
        drop="""
        business, children's literature, classic, comic, philosophy, psychology, religion,
        poetry, biography, memoir, graphic novel, mythology
        """,
        add="""
        action, adventure, allegory, alternate history, apocalyptic fiction,
        black comedy, body horror, campus novel, caper,
        children's story, chivalric romance, climate fiction, coming-of-age story,
        comedy of manners, cosy mystery, crime fiction, cyberpunk, dark fantasy,
        detective story, domestic drama, dystopia, epic, epic fantasy,
        epistolary novel, espionage, fable, fairy tale, family saga, fantasy, farce,
        folk tale, folk horror, gaslamp fantasy, ghost story, gothic novel, gothic horror,
        hard science fiction, hardboiled crime, heist story, heroic fantasy,
        historical fiction, historical romance, horror, legal thriller, legend,
        literary fiction, locked-room mystery, lost world, low fantasy, magic realism,
        medical thriller, melodrama, military science fiction, murder mystery, mystery,
        myth, mythic fiction, noir, novel of manners, paranormal romance, parody,
        pastoral, picaresque, police procedural, political thriller, post-apocalyptic,
        psychological horror, psychological thriller, quest story, regency romance,
        revenge tragedy, road story, romance, romantic comedy, romantic suspense, saga,
        satire, science fantasy, science fiction, sea story, slapstick, social realism,
        soft science fiction, southern gothic, space opera, spy thriller, steampunk,
        supernatural thriller, superhero story, survival story, suspense, sword and sorcery,
        techno-thriller, thriller, time travel, tragedy, tragicomedy,
        urban fantasy, utopia, vampire story, war story, weird fiction, western,
        whodunit, young adult, zombie apocalypse, cosmic horror, courtroom drama,
        fairy-tale retelling, fantasy of manners, flash fiction,
        historical mystery, animal story
        """,
    ),
    dict(
        name="materials",
        add="""
        alabaster, aluminium, amber, asbestos, ash wood, bamboo, basalt, beeswax,
        birch bark, bone, brass, brick, bronze, brocade, buckskin, burlap, calico,
        canvas, cardboard, cashmere, cast iron, cedar, cement, chalk, charcoal,
        chiffon, china, chrome, clay, coal, concrete, copper, coral, cork, corduroy,
        cotton, crystal, damask, denim, driftwood, ebony, felt, flannel, flint, fur,
        gauze, glass, gold, granite, gravel, gingham, hemp, horn, iron, ivory, jade,
        jet, jute, lace, lacquer, lead, leather, limestone, linen, mahogany, marble,
        mohair, mother-of-pearl, muslin, nylon, oak, obsidian, oilcloth, paper,
        papier-mache, parchment, pewter, pine, plaster, plastic, platinum, polyester,
        porcelain, pottery, quartz, rattan, rayon, resin, rope, rubber, rust,
        sackcloth, sandstone, satin, seashell, silk, silver, slate, soapstone,
        stainless steel, steel, stone, straw, suede, tar, terracotta, tin,
        tortoiseshell, tweed, twine, velvet, vellum, walnut, wax, whalebone, wicker,
        willow, wood, wool, wrought iron, yarn, zinc, sheepskin, snakeskin, rawhide,
        tin foil, chainmail, gunmetal, horsehair, tapestry, taffeta, tulle, chintz
        """,
    ),
    dict(
        name="motives",
        add="""
        ambition, a need for approval, a promise to the dead, atonement, avarice,
        belonging, boredom, compassion, cowardice, curiosity, debt, desperation, duty,
        envy, faith, fame, family honour, fear, fear of being forgotten, fear of death,
        fear of poverty, freedom, friendship, glory, gratitude, greed, grief, guilt,
        hatred, honour, hunger, idealism, jealousy, justice, knowledge, love, loyalty,
        lust, madness, mercy, money, obsession, patriotism, pity, power, pride,
        protection of a child, redemption, religious zeal, respect, revenge, rivalry,
        romance, sacrifice, safety, self-defence, self-preservation, shame, spite,
        status, survival, thrill-seeking, truth, vanity, wanderlust, a broken heart,
        a debt of honour, a family secret, a dying wish, a lost love,
        a stolen inheritance, a wrong done long ago, a wish to be someone else,
        a wish to belong, a wish to escape, a wish to be forgiven,
        a wish to prove them wrong, an old grudge, an oath, blackmail, a bet, a dare,
        a prophecy, an inheritance, a need to be needed, to clear a name,
        to find a lost sibling, to find the truth, to go home, to keep a secret,
        to make amends, to outdo a rival, to protect a friend, to reclaim the throne,
        to save the family farm, to see the world, to win a heart, to be remembered,
        to break a curse, to bury the past, to expose a lie, to pay off a debt,
        to earn a father's respect, to escape a marriage, to live forever, to rule,
        to be free of a master, to finish a parent's work, to win the prize,
        to keep the peace, to start again
        """,
    ),
]

HAND_LISTS += [
    dict(
        name="objects", pos="n",
        add="""
        abacus, accordion, address book, alarm clock, amulet, anchor, anvil, apron,
        armchair, ashtray, atlas, axe, backpack, bag of coins, ball of string, bandage,
        banjo, barometer, barrel, basket, bathtub, bell, bellows, bible, bicycle bell,
        binoculars, birdcage, blanket, bookcase, bookmark, boomerang, bottle, bouquet,
        bowl, box of matches, bracelet, brass key, bread knife, briefcase, broom,
        brooch, bucket, button, cabinet, calendar, camera, candle, candlestick, cane,
        carpet, cash box, cauldron, chain, chair, chalice, chess set, chest, chisel,
        cigar box, cigarette case, clock, coat hanger, coffee pot, coffin, coin, comb,
        compass, cooking pot, corkscrew, cradle, crown, crucifix, crystal ball,
        cuckoo clock, cufflinks, cup, dagger, deck of cards, desk, diary, dice, doll,
        dollhouse, door knocker, drum, earring, easel, egg timer, envelope, fan,
        feather duster, fiddle, fishing rod, flag, flashlight, flask, flowerpot, flute,
        fountain pen, frying pan, gavel, globe, glove, goblet, gramophone, guitar,
        hairbrush, hairpin, hammer, hand mirror, handbag, handkerchief, harmonica,
        harp, hat box, hatchet, hip flask, horseshoe, hourglass, hymn book, inkwell,
        iron, jar, jewellery box, jigsaw puzzle, jug, kettle, key, key ring, kite,
        knife, ladder, lamp, lantern, laptop, letter, letter opener, locket, lock,
        loom, magnifying glass, map, marble, mask, match, medal, medicine bottle,
        microscope, mirror, mobile phone, money box, music box, necklace, needle,
        newspaper, notebook, oar, oil lamp, padlock, paintbrush, paperweight, parasol,
        passport, pen, pencil, penknife, perfume bottle, photograph, piano, pillow,
        pipe, pistol, pitchfork, playing card, pocket watch, postcard, pot, puppet,
        purse, quill, quilt, radio, rag doll, railway ticket, rattle, razor,
        recipe book, record player, ring, rocking chair, rocking horse, rope, rosary,
        rucksack, ruler, saddle, safe, scales, scarf, scissors, scroll, seashell,
        sewing machine, shawl, shovel, sieve, signet ring, silver spoon, skeleton key,
        sketchbook, sledgehammer, snow globe, spade, spectacles, spinning wheel,
        spyglass, statue, stethoscope, stopwatch, suitcase, sundial, sword, tablecloth,
        teacup, teapot, teddy bear, telegram, telephone, telescope, tent, thimble,
        tiara, tin can, tinderbox, toolbox, top hat, torch, toy soldier, trophy,
        trumpet, trunk, typewriter, umbrella, urn, vase, violin, walking stick, wallet,
        wand, wardrobe, washboard, watch, watering can, wedding ring, weathervane,
        wheelbarrow, whistle, wig, wind chime, wine glass, wooden box, wreath,
        wristwatch, writing desk, yo-yo
        """,
    ),
    dict(
        name="occupations", pos="n",
        add="""
        accountant, acrobat, actor, actress, air traffic controller, ambassador,
        anthropologist, apothecary, archaeologist, architect, archivist, art dealer,
        artist, astronaut, astronomer, auctioneer, author, baker, bank clerk, banker,
        barber, barista, barmaid, barrister, bartender, beekeeper, biologist, blacksmith,
        bodyguard, bookbinder, bookkeeper, bookseller, botanist, bricklayer, brewer,
        builder, bus driver, butcher, butler, cab driver, cabinetmaker, cameraman,
        carpenter, cartographer, cashier, caterer, chambermaid, chauffeur, chef,
        chemist, chimney sweep, choreographer, civil servant, cleaner, clerk,
        clockmaker, clown, coal miner, cobbler, composer, conductor, cook, cooper,
        coroner, courier, court jester, cowboy, critic, croupier, curator, customs officer,
        dancer, deckhand, dentist, detective, diplomat, diver, dockworker, doctor,
        doorman, dressmaker, economist, editor, electrician, embalmer, engineer, engraver,
        estate agent, executioner, explorer, falconer, farmer, farrier, fashion designer,
        ferryman, film director, firefighter, fisherman, fishmonger, flight attendant,
        florist, forester, fortune teller, gamekeeper, gardener, geologist,
        glassblower, goldsmith, governess, gravedigger, greengrocer, grocer,
        gunsmith, hairdresser, harbour master, headmaster, herbalist, historian,
        housekeeper, hunter, illustrator, innkeeper, insurance salesman, interpreter,
        inventor, janitor, jeweller, jockey, journalist, judge, juggler, lamplighter,
        landlord, laundress, lawyer, librarian, lifeguard, lighthouse keeper, locksmith,
        lumberjack, magician, maid, mail carrier, mapmaker, mathematician, mechanic,
        merchant, messenger, midwife, milkman, miller, miner, missionary, model, monk,
        museum guard, musician, nanny, navigator, newsreader, novelist, nun, nurse,
        office worker, optician, organist, painter, paramedic, park ranger, pastor,
        pawnbroker, pharmacist, philosopher, photographer, physician, physicist, pianist,
        pilot, playwright, plumber, poet, police officer, politician, porter, postman,
        potter, priest, printer, prison guard, private investigator, professor,
        programmer, prospector, psychiatrist, publican, publisher, puppeteer, rabbi,
        rancher, receptionist, reporter, saddler, sailor, salesman, scientist, scribe,
        sculptor, seamstress, secretary, security guard, sheriff, shepherd, shipwright,
        shoemaker, shop assistant, shopkeeper, silversmith, singer, social worker,
        soldier, spy, stable hand, stockbroker, stonemason, street vendor, stuntman,
        surgeon, surveyor, tailor, tanner, tax collector, taxidermist, teacher,
        telephone operator, thatcher, tinker, toymaker, train driver, translator, trapper,
        typist, undertaker, usher, valet, veterinarian, vicar, waiter, waitress,
        watchmaker, weaver, welder, whaler, wine merchant, woodcarver, woodcutter,
        zookeeper
        """,
    ),
    dict(
        name="places", pos="n",
        add="""
        abandoned mine, abbey, airport, alley, allotment, amphitheatre, apartment,
        aquarium, arcade, attic, bakery, ballroom, bandstand, bank, barn, bathhouse,
        battlefield, bay, beach, bell tower, boarding house, boathouse, bog, bookshop,
        boxing ring, bridge, building site, bus station, butcher's shop, cabin, cafe,
        canal, canyon, car park, casino, castle, catacombs, cathedral, cave, cellar,
        cemetery, chapel, church, cinema, circus tent, cliff top, clock tower,
        cloister, coal mine, coffee house, concert hall, convent, corn field, cottage,
        courthouse, courtyard, creek, crossroads, crypt, dance hall, delta, desert,
        desert island, diner, docks, dungeon, estate, factory, fairground, farmhouse,
        ferry terminal, field, fire station, fishing village, flea market, forest,
        fort, fountain, garden, gas station, glacier, gorge, graveyard, greenhouse,
        grotto, hairdresser's, harbour, hayloft, heath, hedge maze, hermitage,
        high street, hill, hospital, hot spring, hotel, hunting lodge, ice rink,
        inn, island, jail, jungle, kitchen, laboratory, lagoon, lake, launderette,
        library, lighthouse, lodge, manor house, mansion, market square, marsh, maze,
        meadow, mill, monastery, moor, mosque, motel, mountain pass, mountain top,
        museum, music hall, nightclub, nursery, oasis, observatory, office, opera house,
        orchard, palace, park, parlour, pawnshop, pier, playground, police station,
        pond, post office, prairie, prison, pub, quarry, railway station, ranch,
        rainforest, ravine, reef, restaurant, river bank, riverboat, road, rooftop,
        ruins, salt marsh, sand dunes, sawmill, school, schoolroom, sewer, shipyard,
        shrine, skyscraper, slum, spa, stable, stadium, stately home, steppe,
        study, subway, summer house, supermarket, swamp, synagogue, tavern, temple,
        tenement, theatre, throne room, tollbooth, tower, town hall, train carriage,
        tree house, tundra, tunnel, underground lake, university, valley, vault,
        vineyard, volcano, waiting room, warehouse, waterfall, well, wharf, windmill,
        wine cellar, woods, workshop, zoo
        """,
    ),
    dict(
        name="seasons", minimum=10,
        add="""
        spring, summer, autumn, winter, early spring, late spring, early summer,
        high summer, late summer, midsummer, early autumn, late autumn, harvest time,
        early winter, midwinter, the depths of winter, the dry season, the rainy season,
        the monsoon, an Indian summer, the thaw, Christmastide, Easter, Lent,
        the dog days
        """,
    ),
    dict(
        name="smells",
        add="""
        almonds, aniseed, antiseptic, apple blossom, baby powder, bacon frying,
        baking bread, bleach, blood, bonfire smoke, boot polish, brewing coffee,
        burnt sugar, burnt toast, camphor, candle wax, cedar chest, cheap perfume,
        chlorine, chocolate, cigar smoke, cinnamon, citrus peel, clean laundry, cloves,
        coal smoke, cocoa, coconut oil, coffee grounds, cold ashes, cordite, cow dung,
        cut grass, damp earth, damp wool, diesel, disinfectant, dog fur, dust, engine oil,
        eucalyptus, fish market, floor polish, fresh paint, fried onions, garlic,
        gasoline, gin, gingerbread, gunpowder, hair oil, hay, honeysuckle, horse sweat,
        hot tar, incense, ink, jasmine, lavender, leather, lemons, lilies, liquorice,
        low tide, manure, marzipan, menthol, mildew, mint, mothballs, mould, mown hay,
        mulled wine, mushrooms, musk, new books, nutmeg, old books, old socks,
        orange blossom, ozone, paraffin, peat smoke, pepper, petrol, pine needles,
        pipe tobacco, popcorn, rain on dry earth, rose petals, rot, rotten eggs, rust,
        salt air, sandalwood, sawdust, seaweed, sewage, shoe leather, smoke, soap,
        sour milk, spilled beer, stale beer, stale sweat, sulphur, suntan lotion,
        sweat, talcum powder, tar, tobacco, toffee, turpentine, vanilla, vinegar,
        violets, wet dog, wet stone, whisky, wild garlic, wood shavings, wood smoke,
        yeast
        """,
    ),
]

HAND_LISTS += [
    dict(
        name="textures", pos="a",
        add="""
        bristly, brittle, bumpy, burred, chalky, clammy, coarse, cold, corrugated,
        cottony, cracked, creamy, crinkly, crisp, crumbly, crusty, cushioned, damp,
        dense, doughy, downy, dry, dusty, elastic, feathery, fibrous, filmy, fine,
        flaky, fleecy, flimsy, fluffy, foamy, frosty, furry, fuzzy, gelatinous,
        glassy, glazed, glossy, gluey, gnarled, gooey, grainy, granular, gravelly,
        greasy, gritty, grooved, gummy, hairy, hard, harsh, icy, jagged, knitted,
        knobbly, knotted, lacy, leathery, limp, lumpy, matted, mossy, mushy, oily,
        padded, papery, pebbly, pitted, plush, polished, porous, powdery, prickly,
        pulpy, quilted, rippled, rough, rubbery, rugged, rusty, rutted, sandy, satiny,
        scaly, scratchy, shaggy, sharp, silken, silky, slick, slimy, slippery, smooth,
        soapy, soft, soggy, solid, spiky, spongy, springy, squashy, squishy, sticky,
        stiff, stony, stubbly, supple, syrupy, tacky, tangled, taut, tender, thorny,
        threadbare, tough, tufted, uneven, velvety, viscous, warm, warty, waxy, wet,
        wiry, woolly, woven, wrinkled
        """,
    ),
    dict(
        name="timesofday", minimum=20,
        add="""
        before dawn, daybreak, dawn, first light, sunrise, early morning, breakfast time,
        mid-morning, late morning, noon, midday, lunchtime, early afternoon,
        mid-afternoon, late afternoon, teatime, early evening, sunset, dusk, twilight,
        suppertime, evening, nightfall, bedtime, late evening, night, midnight,
        the small hours, the witching hour, three in the morning, the dead of night,
        the blue hour, the golden hour, cockcrow, last light
        """,
    ),
    dict(
        name="traits", minimum=150,
        add="""
        absent-minded, adaptable, adventurous, affectionate, aloof, ambitious, amiable,
        anxious, argumentative, arrogant, articulate, assertive, bad-tempered, bashful,
        bitter, blunt, boastful, bold, bossy, brave, brooding, callous, calm, candid,
        capricious, careful, careless, cautious, charismatic, charming, cheerful,
        childish, clumsy, cold-hearted, compassionate, competitive, conceited,
        confident, conscientious, considerate, contrary, cool-headed, courageous,
        courteous, cowardly, crafty, creative, critical, cruel, cunning, curious,
        cynical, daring, deceitful, decisive, defiant, dependable, detached,
        determined, devious, devoted, diligent, diplomatic, discreet, dishonest,
        disloyal, disorganised, domineering, dreamy, dutiful, eccentric, easy-going,
        egotistical, empathetic, energetic, enthusiastic, envious, excitable,
        extravagant, fair-minded, faithful, fearful, fearless, fickle, fierce,
        flamboyant, flirtatious, foolhardy, forgetful, forgiving, frank, frivolous,
        frugal, fussy, generous, gentle, gloomy, gossipy, greedy, gregarious, grumpy,
        gullible, hard-working, headstrong, helpful, honest, hot-headed, humble,
        humorous, hypocritical, idealistic, imaginative, impatient, impulsive,
        indecisive, independent, insecure, insensitive, inquisitive, intolerant,
        introverted, irritable, jealous, jovial, kind, lazy, level-headed, loud, loyal,
        malicious, manipulative, materialistic, meek, melancholy, meticulous,
        methodical, mischievous, modest, moody, naive, narrow-minded, nervous, nosy,
        obedient, obsessive, obstinate, open-minded, optimistic, outgoing, paranoid,
        passionate, patient, pessimistic, petty, playful, polite, pompous, possessive,
        practical, pragmatic, principled, private, proud, prudent, punctual,
        quarrelsome, quick-tempered, quick-witted, quiet, rebellious, reckless,
        reliable, reserved, resentful, resilient, resourceful, restless, rude,
        ruthless, sarcastic, secretive, self-centred, selfish, selfless, sensible,
        sensitive, sentimental, serious, shallow, short-tempered, shrewd, shy, sincere,
        sly, sociable, soft-hearted, solemn, spiteful, spoilt, spontaneous, steadfast,
        stoic, stubborn, studious, superstitious, suspicious, sympathetic, tactful,
        tactless, talkative, temperamental, tenacious, thoughtful, thrifty, timid,
        tolerant, trusting, trustworthy, two-faced, unassuming, unpredictable, vain,
        vengeful, vindictive, volatile, warm-hearted, wary, weak-willed, whimsical,
        wilful, wise, withdrawn, witty, world-weary, zealous
        """,
    ),
    dict(
        name="weapons",
        add="""
        arquebus, arrow, assault rifle, axe, ballista, baseball bat, battering ram,
        battle-axe, bayonet, billhook, blackjack, blowpipe, bludgeon, bolas, boomerang,
        bow and arrow, brass knuckles, broadsword, bullwhip, cannon, carbine, catapult,
        cleaver, club, crossbow, cudgel, cutlass, dagger, dart, derringer, dirk,
        double-barrelled shotgun, duelling pistol, epee, fencing foil, flail,
        flamethrower, flintlock, garrotte, grenade, halberd, hammer, hand grenade,
        handgun, harpoon, hatchet, hunting knife, hunting rifle, javelin, katana,
        knuckleduster, kukri, lance, land mine, lasso, longbow, longsword, mace,
        machete, machine gun, morning star, musket, pepper spray, pickaxe, pike,
        pistol, pitchfork, poison, poisoned dart, poisoned ring, quarterstaff, rapier,
        revolver, rifle, sabre, scimitar, scythe, shortbow, shotgun, shuriken, sickle,
        slingshot, sling, sniper rifle, spear, spiked club, staff, stiletto,
        stun gun, submachine gun, sword, sword cane, switchblade, throwing axe,
        throwing knife, tomahawk, torpedo, trebuchet, trident, truncheon, war hammer,
        whip, blunderbuss, broken bottle, carving knife, candlestick,
        kitchen knife, letter opener, walking cane, rolling pin, cricket bat,
        fireplace poker, hat pin, garden shears, lead pipe, crowbar, spade
        """,
    ),
    dict(
        name="weather",
        add="""
        a balmy evening, a biting wind, a blazing sun, a cloudburst, a cold snap,
        a crisp morning, a drizzly afternoon, a dry spell, a gentle breeze, a hard frost,
        a heatwave, a hot wind, a light drizzle, a mackerel sky, a muggy night,
        a pea-souper, a rainbow, a red sky at night, a scorching day, a sea fret,
        a sharp frost, a shower of hail, a sudden squall, a sultry afternoon,
        a summer storm, a thick fog, a warm rain, an April shower, an overcast sky,
        autumn gales, black ice, bleak midwinter, blizzard, blustery wind, breeze,
        brilliant sunshine, clear skies, cloud, cloudy skies, cyclone, dense fog,
        dew, downpour, drifting snow, drizzle, driving rain, drought, dust storm,
        fine rain, flash flood, flurries of snow, fog, freezing fog, freezing rain,
        frost, gale, ground frost, gust, hail, hailstorm, haze, heat haze, hoarfrost,
        humidity, hurricane, ice storm, icicles, Indian summer, lightning, low cloud,
        mist, monsoon, moonlight, morning mist, northern lights, pelting rain,
        pouring rain, rain, rainstorm, sandstorm, scattered showers, sea mist, sleet,
        slush, smog, snow, snowdrift, snowfall, snowstorm, squall, storm, storm clouds,
        sunshine, sweltering heat, tempest, thaw, thick cloud, thunder, thunderstorm,
        torrential rain, tornado, typhoon, whirlwind, white-out, wind, windstorm,
        winter sun
        """,
    ),
]

# Hand-picked words that neither WordNet nor the SCOWL list knows, looked up and kept.
WORDS_CHECKED = """
boggart, bullwhip, chainmail, hippogriff, hoodie, katana, knuckleduster, kobold, kraken,
kukri, longsword, mapmaker, noir, oxblood, plink, riverboat, selkie, shapeshifter,
shortbow, shuriken, snakeskin, steampunk, stuntman, sweetcorn, terracotta, toymaker,
Trieste, wendigo, zookeeper, barista
"""
